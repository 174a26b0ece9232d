#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

class DrawnItems;
class LinkedText;

// One drawn item as a screen reader meets it, a link too when its control draws a text with links. It says and does
// what the item was as it was met: once its control shows other items in its place, as a row of a list bound to
// another row does, it is no longer shown, and a press on it acts on the item it was, where its control still shows
// it, or opens the address of the link it was; never on what took its place.
class AccessibleItem : public QAccessibleInterface,
                       public QAccessibleActionInterface,
                       public QAccessibleHyperlinkInterface {
public:
    AccessibleItem(QWidget *widget, DrawnItems *items, int index);

    // Whether its control shows it at `index` now.
    bool isShownAt(int index) const;

    bool isValid() const override { return m_widget; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    void *interface_cast(QAccessible::InterfaceType type) override;
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // Where a link lies in its text, as the text's interface gives the text.
    QString anchor() const override { return text(QAccessible::Name); }
    QString anchorTarget() const override { return m_address; }
    int startIndex() const override;
    int endIndex() const override;

private:
    // Where its control shows it now: its own place, else the place of an item alike to it, else -1.
    int shownIndex() const;

    QPointer<QWidget> m_widget;
    DrawnItems *m_items;
    LinkedText *m_link;
    int m_index;
    // What the item was as it was met.
    QString m_text;
    QString m_address;
};
