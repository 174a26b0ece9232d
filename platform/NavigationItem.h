#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// What a screen shows in the navigation bar while it is on top: a title, or a view of its own in the title's
// place, and left and right items. The items go with it: the bar keeps them as its children between showings, and
// until a bar first shows them they wait hidden in the screen, so a screen shown as part of another shows none.
class NavigationItem : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~NavigationItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QWidget *titleView() const { return m_titleView; }
    void setTitleView(QWidget *view);
    QWidget *leftItem() const { return m_left; }
    void setLeftItem(QWidget *item);
    QWidget *rightItem() const { return m_right; }
    void setRightItem(QWidget *item);
    // No automatic back button when the screen sets no left item.
    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides);

Q_SIGNALS:
    void changed();

private:
    void keep(QWidget *item);

    QString m_title;
    QPointer<QWidget> m_titleView;
    QPointer<QWidget> m_left;
    QPointer<QWidget> m_right;
    QPointer<QWidget> m_shelf;
    bool m_hidesBackButton = false;
};
