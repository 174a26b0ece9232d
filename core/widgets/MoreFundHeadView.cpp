/*
 * A band that paints its own background through the palette and places its title by hand in
 * resizeEvent, which the two setters also call.
 */
#include "core/widgets/MoreFundHeadView.h"

#include "platform/Fonts.h"
#include "platform/Label.h"

MoreFundHeadView::MoreFundHeadView(QWidget *parent)
    : QWidget(parent)
    , m_titleLB(new Label(this)) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xf5f5f5));
    setPalette(pal);
    m_titleLB->setFont(Fonts::system(13));
    m_titleLB->setTextColor(QColor(0x999999));
}

void MoreFundHeadView::setLeadConstrant(int lead) {
    m_lead = lead;
    resizeEvent(nullptr);
}

void MoreFundHeadView::setTopConstraint(int top) {
    m_top = top;
    resizeEvent(nullptr);
}

void MoreFundHeadView::resizeEvent(QResizeEvent *) {
    // The lead stays free on both sides: 15 in a band 320 wide leaves 290.
    m_titleLB->setGeometry(m_lead, m_top, qMax(0, width() - 2 * m_lead), height() - m_top);
}
