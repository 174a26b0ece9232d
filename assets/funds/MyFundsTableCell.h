#pragma once

#include "platform/TableViewCell.h"

class GrayLabel;
class QLabel;
class RedLabel;

// One held fund: its name and code, its market value or the amount awaiting confirmation, and the last day's
// profit.
class MyFundsTableCell : public TableViewCell {
    Q_OBJECT
public:
    explicit MyFundsTableCell(QWidget *parent = nullptr);

    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *amountLabel() const { return m_amountLabel; }
    QLabel *JeLabel() const { return m_JeLabel; }
    RedLabel *profitLabel() const { return m_profitLabel; }
    GrayLabel *hintLB() const { return m_hintLB; }
    int amountLeadCont() const { return m_amountLeadCont; }
    void setAmountLeadCont(int lead);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_nameLabel;
    QLabel *m_amountLabel;
    QLabel *m_JeLabel;
    RedLabel *m_profitLabel;
    GrayLabel *m_hintLB;
    int m_amountLeadCont = 82;
};
