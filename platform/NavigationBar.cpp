/*
 * Shows the NavigationItem of the top screen: showItem() follows one item at a time, and each
 * change of it runs refresh(), which takes over the item's widgets as children and then calls
 * layoutItems(). The screens go on owning the choice of whether their items are visible, so the
 * bar marks the ones it hides itself with a property. Layout runs again on a resize of the bar,
 * and when the event filter sees a side item shown, hidden or resized.
 */
#include "platform/NavigationBar.h"

#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/NavigationItem.h"

#include <QEvent>
#include <QPainter>

namespace {
// The title keeps at least this far from either edge, and this far from the items beside it.
constexpr int MinTitleSide = 44;
constexpr int TitleGap = 8;
} // namespace

NavigationBar::NavigationBar(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new Label(this))
    , m_backButton(new Button(QStringLiteral("‹ 返回"), this)) {
    m_titleLabel->setAlignment(Qt::AlignCenter);
    // Lays the bar out too, so the label and the back button must both exist by now.
    setTitleTextAttributes(Fonts::boldSystem(17), m_titleColor);
    m_backButton->setTitleColor(m_tintColor);
    m_backButton->setAccessibleName(QStringLiteral("返回"));
    m_backButton->hide();
    connect(m_backButton, &Button::clicked, this, &NavigationBar::backRequested);
}

void NavigationBar::setBarColor(const QColor &color) {
    m_barColor = color;
    update();
}

void NavigationBar::setTitleTextAttributes(const QFont &font, const QColor &color) {
    m_titleColor = color;
    m_titleLabel->setFont(font);
    layoutItems();
    QPalette pal = m_titleLabel->palette();
    pal.setColor(QPalette::WindowText, color);
    m_titleLabel->setPalette(pal);
}

void NavigationBar::showItem(NavigationItem *item, bool canGoBack) {
    // Without this a covered screen's item would still refresh the bar, and an item shown twice
    // would be connected twice.
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = item;
    m_canGoBack = canGoBack;
    if (item)
        connect(item, &NavigationItem::changed, this, &NavigationBar::refresh);
    refresh();
}

QString NavigationBar::title() const {
    return m_title;
}

void NavigationBar::refresh() {
    // Items of the screen going away are parked, so a screen's own hide() is told apart from ours.
    for (QWidget *old : {m_left.data(), m_right.data(), m_titleView.data()}) {
        // isVisibleTo() ignores whether the bar itself is on screen. An item its screen has hidden
        // fails the test, is not marked, and so stays hidden when it comes back.
        if (old && old->parentWidget() == this && old->isVisibleTo(this)) {
            old->setProperty("navigationBarParked", true);
            old->hide();
        }
    }
    m_left = m_item ? m_item->leftItem() : nullptr;
    m_right = m_item ? m_item->rightItem() : nullptr;
    m_titleView = m_item ? m_item->titleView() : nullptr;
    m_title = m_item ? m_item->title() : QString();
    m_titleLabel->setText(m_title);
    // A title view takes the title's place; the title text never draws over it.
    m_titleLabel->setVisible(!m_titleView);
    for (QWidget *item : {m_left.data(), m_right.data(), m_titleView.data()}) {
        if (!item)
            continue;
        // Reparenting makes a widget invisible, so it has to come before the show() below.
        if (item->parentWidget() != this)
            item->setParent(this);
        // Installing the same filter again does not add a second one, so repeated refreshes are
        // harmless here.
        item->installEventFilter(this);
        // An item the screen hid itself stays hidden.
        if (item->property("navigationBarParked").toBool() || !item->testAttribute(Qt::WA_WState_ExplicitShowHide))
            item->show();
        item->setProperty("navigationBarParked", false);
    }
    // A left item takes the back button's place even while it is hidden, as only its presence is
    // tested.
    m_backButton->setVisible(!m_left && m_canGoBack && m_item && !m_item->hidesBackButton());
    layoutItems();
}

QRect NavigationBar::titleRect() const {
    int side = MinTitleSide;
    if (m_left && m_left->isVisibleTo(this))
        side = qMax(side, m_left->geometry().right() + 1 + TitleGap);
    else if (m_backButton->isVisibleTo(this))
        side = qMax(side, m_backButton->geometry().right() + 1 + TitleGap);
    if (m_right && m_right->isVisibleTo(this))
        side = qMax(side, width() - m_right->geometry().left() + TitleGap);
    // The wider side is kept free on both sides, which keeps the title centred. In a bar 320 wide,
    // a left item at x 12 and 60 wide has right() 71, so side is 71 + 1 + 8 = 80 and the title
    // gets 320 - 160 = 160.
    return QRect(side, StatusBarHeight, qMax(0, width() - 2 * side), BarHeight);
}

void NavigationBar::layoutItems() {
    const int y = StatusBarHeight;
    m_backButton->setGeometry(4, y, 64, BarHeight);
    if (m_left) {
        const QSize size = m_left->size().isEmpty() ? m_left->sizeHint() : m_left->size();
        m_left->setGeometry(12, y + (BarHeight - size.height()) / 2, size.width(), size.height());
    }
    if (m_right) {
        const QSize size = m_right->size().isEmpty() ? m_right->sizeHint() : m_right->size();
        m_right->setGeometry(width() - 12 - size.width(), y + (BarHeight - size.height()) / 2, size.width(),
                             size.height());
    }
    // Comes after the side items and the back button are placed, because titleRect() reads their
    // geometry.
    const QRect title = titleRect();
    m_titleLabel->setGeometry(title);
    if (!m_titleView)
        return;
    // A title view of a fixed size keeps it, centred on the bar; any other fills the title's place.
    const QSize fixed = m_titleView->maximumSize();
    if (fixed == m_titleView->minimumSize())
        m_titleView->setGeometry(
            QRect(QPoint((width() - fixed.width()) / 2, y + (BarHeight - fixed.height()) / 2), fixed));
    else
        m_titleView->setGeometry(title);
}

void NavigationBar::resizeEvent(QResizeEvent *) {
    layoutItems();
}

// layoutItems() may resize an item and so come back here; the nested call sets the same geometry,
// which sends no further resize. Returning false lets the item handle the event as well.
bool NavigationBar::eventFilter(QObject *watched, QEvent *event) {
    // An item shown, hidden or resized by its screen moves the title's bounds.
    const bool item = watched == m_left || watched == m_right;
    const QEvent::Type type = event->type();
    if (item && (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Resize))
        layoutItems();
    return false;
}

void NavigationBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), m_barColor);
}
