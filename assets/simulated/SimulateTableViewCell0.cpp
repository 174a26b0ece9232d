/*
 * Holds one head view and fits it to the row's width on each resize, with its height fixed at
 * RowHeight.
 */
#include "assets/simulated/SimulateTableViewCell0.h"

#include "assets/funds/MyFoundDetailHeadView.h"

SimulateTableViewCell0::SimulateTableViewCell0(QWidget *parent)
    : TableViewCell(QStringLiteral("SimulateTableViewCell0"), parent)
    , m_headView(new MyFoundDetailHeadView(this)) {
    setSeparatorVisible(false);
}

void SimulateTableViewCell0::resizeEvent(QResizeEvent *) {
    m_headView->setGeometry(0, 0, width(), RowHeight);
}
