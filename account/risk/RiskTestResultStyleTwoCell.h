#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class QLabel;

// The result page's description row: "您是…" with the level name in red, the level bar with its three marks,
// and the server's description of the level.
class RiskTestResultStyleTwoCell : public TableViewCell {
    Q_OBJECT
public:
    explicit RiskTestResultStyleTwoCell(QWidget *parent = nullptr);

    QLabel *resultLabel() const { return m_resultLabel; }
    QWidget *riskProcBack() const { return m_riskProcBack; }
    QWidget *riskProc() const { return m_riskProc; }
    GrayLabel *lowLabel() const { return m_lowLabel; }
    GrayLabel *middleLabel() const { return m_middleLabel; }
    GrayLabel *highLabel() const { return m_highLabel; }

private:
    QLabel *m_resultLabel;
    QWidget *m_riskProcBack;
    QWidget *m_riskProc;
    GrayLabel *m_lowLabel;
    GrayLabel *m_middleLabel;
    GrayLabel *m_highLabel;
};
