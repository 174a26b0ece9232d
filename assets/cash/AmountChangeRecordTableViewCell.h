/*
 * Gives its owner the labels to fill and keeps the arrow to itself, since showing or hiding it
 * also moves the amount.
 */
#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class QLabel;

// One movement of the cash account: its title, time and amount.
class AmountChangeRecordTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit AmountChangeRecordTableViewCell(QWidget *parent = nullptr);

    // The labels are children of the cell and are deleted with it, so callers must not keep or
    // delete them.
    BlackLabel *titleLB() const { return m_titleLB; }
    GrayLabel *subTitleLB() const { return m_subTitleLB; }
    BlackLabel *amountLB() const { return m_amountLB; }
    void setIndicatorVisible(bool visible);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BlackLabel *m_titleLB;
    GrayLabel *m_subTitleLB;
    BlackLabel *m_amountLB;
    QLabel *m_indicator;
};
