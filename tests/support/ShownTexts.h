#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// What a window shows a person as text: every label of any class, every button's title and every marquee, where
// it is visible and not covered by a screen's error view. Each text is keyed by where it sits, so one screen
// read twice (loaded, then failed) can be compared text by text.
class ShownTexts {
public:
    struct Item {
        // The widget's place from the window down: class, object name and rank among its shown siblings alike.
        QString place;
        QString text;
        QPointer<QWidget> widget;
    };

    ShownTexts() = default;
    // Reads `window`; the items inside `scope` (the screen under test) are marked as its content.
    ShownTexts(QWidget *window, QWidget *scope);

    const QList<Item> &items() const { return m_items; }
    // The items inside the scope, with text.
    int contentCount() const { return m_contentCount; }
    QString textAt(const QString &place) const { return m_byPlace.value(place); }

    // The parts of `text` that dress nothing as a value: a zero amount, empty or dashed brackets, the clock's zero as a
    // date, a unit of money or shares with no amount before it.
    static QStringList madeUpParts(const QString &text);
    // A placeholder for an unknown value.
    static bool isUnknown(const QString &text);
    // Markup or its escapes shown as characters.
    static bool showsMarkup(const QString &text);
    // A button title that moves money or starts doing so.
    static bool isMoneyAction(const QString &text);
    // What a label shows: its text, or for rich text the text the markup renders.
    static QString displayedText(const QWidget *widget);

    // Whether `widget` shows at all in `window`: visible, not scrolled or paged away, not under an error view.
    static bool isShown(const QWidget *widget, const QWidget *window);
    // Whether `widget` or a container of it is parked wholly outside its parent: a page of a pager, a row
    // scrolled away, a keypad slid out.
    static bool isParked(const QWidget *widget, const QWidget *window);
    // Where `widget` really shows: clipped by every container.
    static QRect visibleRect(const QWidget *widget, const QWidget *window);
    static QString placeOf(const QWidget *widget, const QWidget *window);

private:
    QList<Item> m_items;
    QHash<QString, QString> m_byPlace;
    int m_contentCount = 0;
};
