#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

class Button;
class Label;
class NavigationItem;

// The bar at the top of a navigation stack: the status-bar strip and a 44-point bar with the top screen's title
// (or title view) and left and right items. A back button appears when the top screen sets no left item and can
// go back. The title sits centred in the space the items leave free and ends in "…" when it does not fit; a title
// view of a fixed size stands centred on the bar at that size.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int StatusBarHeight = 20;
    static constexpr int BarHeight = 44;
    static constexpr int Height = StatusBarHeight + BarHeight;

    explicit NavigationBar(QWidget *parent = nullptr);

    void setBarColor(const QColor &color);
    void setTitleTextAttributes(const QFont &font, const QColor &color);
    QColor titleColor() const { return m_titleColor; }
    void setTintColor(const QColor &color) { m_tintColor = color; }

    void showItem(NavigationItem *item, bool canGoBack);
    QString title() const;
    QWidget *leftWidget() const { return m_left; }
    QWidget *rightWidget() const { return m_right; }
    QWidget *titleView() const { return m_titleView; }
    // Where the title or title view goes: centred, clear of the items on either side.
    QRect titleRect() const;
    Button *backButton() const { return m_backButton; }

Q_SIGNALS:
    void backRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void layoutItems();

    QColor m_barColor = QColor(0xf9f9f9);
    QColor m_titleColor = QColor(0x333333);
    QColor m_tintColor = QColor(0x53a3ed);
    QString m_title;
    Label *m_titleLabel;
    Button *m_backButton;
    QPointer<NavigationItem> m_item;
    QPointer<QWidget> m_left;
    QPointer<QWidget> m_right;
    QPointer<QWidget> m_titleView;
    bool m_canGoBack = false;
};
