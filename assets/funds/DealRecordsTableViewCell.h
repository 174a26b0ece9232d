#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class QLabel;

// One trade in a held fund: buy or sale, its time, its size and its state.
class DealRecordsTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit DealRecordsTableViewCell(QWidget *parent = nullptr);

    BlackLabel *saleOrBuyLB() const { return m_saleOrBuyLB; }
    GrayLabel *timeLB() const { return m_timeLB; }
    BlackLabel *amountLB() const { return m_amountLB; }
    QLabel *stateLB() const { return m_stateLB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BlackLabel *m_saleOrBuyLB;
    GrayLabel *m_timeLB;
    BlackLabel *m_amountLB;
    QLabel *m_stateLB;
};
