/*
 * Keeps a strip of text just beyond a scroll view's content and turns a far enough pull into an
 * action. Scrolling moves the strip through reposition(), and the end of a drag runs
 * releaseCheck(), which may call beginRefreshing(). That widens the inset on the strip's edge to
 * give it room, then calls the action; endRefreshing() must follow to restore the inset and allow
 * another refresh.
 */
#include "platform/RefreshControl.h"

#include "platform/Fonts.h"
#include "platform/ScrollView.h"

#include <QPainter>

RefreshControl::RefreshControl(ScrollView *scrollView, Kind kind, std::function<void()> action)
    : QWidget(scrollView)
    , m_scroll(scrollView)
    , m_kind(kind)
    , m_action(std::move(action)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(scrollView, &ScrollView::didScroll, this, &RefreshControl::reposition);
    connect(scrollView, &ScrollView::willEndDragging, this, &RefreshControl::releaseCheck);
    reposition();
    show();
}

// With limits of 0 and 600, the header counts as pulled at -54 or less and the footer at 654 or
// more; an empty list never counts for the footer.
bool RefreshControl::pulledFarEnough() const {
    if (m_kind == Kind::Header)
        return m_scroll->contentOffsetY() <= m_scroll->minOffsetY() - Height;
    return m_scroll->contentHeight() > 0 && m_scroll->contentOffsetY() >= m_scroll->maxOffsetY() + Height;
}

QString RefreshControl::text() const {
    if (m_kind == Kind::Header) {
        if (m_refreshing)
            return QStringLiteral("正在刷新...");
        return pulledFarEnough() ? QStringLiteral("松开立即刷新") : QStringLiteral("下拉可以刷新");
    }
    if (m_refreshing)
        return QStringLiteral("正在加载...");
    return pulledFarEnough() ? QStringLiteral("松开立即加载更多") : QStringLiteral("上拉可以加载更多");
}

void RefreshControl::reposition() {
    const qreal offset = m_scroll->contentOffsetY();
    if (m_kind == Kind::Header) {
        // At offset 0 the header sits at -54, just out of sight; at offset -54 it reaches 0 and
        // shows in full.
        setGeometry(0, qRound(-offset - Height), m_scroll->width(), Height);
    } else {
        // Short content does not draw the footer up into view: 100 of content in a view 400 high
        // without a top inset still puts it at 400.
        const qreal bottom = qMax(m_scroll->contentHeight(), qreal(m_scroll->height()) - m_scroll->topInset());
        setGeometry(0, qRound(bottom - offset), m_scroll->width(), Height);
        setVisible(m_scroll->contentHeight() > 0);
    }
    raise();
    update();
}

void RefreshControl::releaseCheck() {
    if (!m_refreshing && pulledFarEnough())
        beginRefreshing();
}

void RefreshControl::beginRefreshing() {
    if (m_refreshing)
        return;
    m_refreshing = true;
    if (m_kind == Kind::Header) {
        // Only this control's edge is remembered. The opposite inset is read afresh here and in
        // endRefreshing(), so a header and a footer working at once keep each other's room.
        m_restInset = m_scroll->topInset();
        m_scroll->setContentInsets(m_restInset + Height, m_scroll->bottomInset());
        if (!m_scroll->isDragging())
            m_scroll->setContentOffsetY(m_scroll->minOffsetY(), true);
    } else {
        m_restInset = m_scroll->bottomInset();
        m_scroll->setContentInsets(m_scroll->topInset(), m_restInset + Height);
        if (!m_scroll->isDragging())
            m_scroll->setContentOffsetY(m_scroll->maxOffsetY(), true);
    }
    update();
    // Called last, so an action that ends the refresh at once finds the inset already widened and
    // restores it.
    if (m_action)
        m_action();
}

void RefreshControl::endRefreshing() {
    if (!m_refreshing)
        return;
    m_refreshing = false;
    // The list's own inset comes back, not none.
    if (m_kind == Kind::Header)
        m_scroll->setContentInsets(m_restInset, m_scroll->bottomInset());
    else
        m_scroll->setContentInsets(m_scroll->topInset(), m_restInset);
    // An offset left outside the limits slides to the nearest one; an offset within them stays.
    const qreal offset = qBound(m_scroll->minOffsetY(), m_scroll->contentOffsetY(), m_scroll->maxOffsetY());
    m_scroll->setContentOffsetY(offset, true);
    update();
}

void RefreshControl::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setFont(Fonts::system(13));
    painter.setPen(QColor(0x999999));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
