/*
 * Draws the wizard's step header: a grey track, a blue bar over it, and two labels whose
 * first-step texts other steps may replace. The bar's length follows from the width and the stored
 * trailing gap, so a change of either goes through layoutBar.
 */
#include "groups/wizard/AddGroupHeader.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/FilledSurface.h"
#include "platform/WhiteSurface.h"

using namespace CellKit;

namespace {
constexpr int BarHeight = 4;
}

AddGroupHeader::AddGroupHeader(QWidget *parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("addGroupHeader"));
    WhiteSurface::apply(this);
    m_track = new QWidget(this);
    FilledSurface::apply(m_track, QColor(0xdedede));
    // Created after the track, so it is stacked above it and covers the finished part.
    processView = new QWidget(this);
    FilledSurface::apply(processView, QColor(0x53a3ed));
    stempLB = label<BlackLabel>(this, QRect(15, 36, ScreenWidth - 30, 30), 20);
    stempLB->setText(QStringLiteral("第一步"));
    descLB = label<GrayLabel>(this, QRect(15, 74, ScreenWidth - 30, 44), 14, Qt::AlignLeft | Qt::AlignTop);
    descLB->setWordWrap(true);
    descLB->setText(QStringLiteral("给你的组合起个名字，再写下它的投资理念"));
    resize(ScreenWidth, Height);
    // A hidden widget gets its resize event only when shown, so the bar is placed here directly.
    layoutBar();
}

void AddGroupHeader::setTrailConstraint(qreal constant) {
    m_trailConstraint = constant;
    layoutBar();
}

void AddGroupHeader::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layoutBar();
}

void AddGroupHeader::layoutBar() {
    m_track->setGeometry(0, 0, width(), BarHeight);
    // A width of 320 with a gap of 200 gives a bar of 120; a gap wider than the header gives 0
    // instead of a negative width.
    processView->setGeometry(0, 0, qMax(0, qRound(width() - m_trailConstraint)), BarHeight);
}
