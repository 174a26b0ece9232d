/*
 * Declares a row that keeps no record of its own: the page writes name, time and amount through
 * the label getters, and the cell only sees to where they stand.
 */
#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class RedLabel;

// The summary of one cash-account movement: its title, time and amount.
class DemandRecordCell : public TableViewCell {
    Q_OBJECT
public:
    explicit DemandRecordCell(QWidget *parent = nullptr);

    BlackLabel *nameLabel() const { return m_nameLabel; }
    GrayLabel *timeLabel() const { return m_timeLabel; }
    RedLabel *amountLabel() const { return m_amountLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BlackLabel *m_nameLabel;
    GrayLabel *m_timeLabel;
    RedLabel *m_amountLabel;
};
