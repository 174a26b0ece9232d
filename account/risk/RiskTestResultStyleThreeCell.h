#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// A row with a title alone, a disclosure mark at its end when the row leads somewhere.
class RiskTestResultStyleThreeCell : public TableViewCell {
    Q_OBJECT
public:
    explicit RiskTestResultStyleThreeCell(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    void setDisclosure(bool shown);

private:
    QLabel *m_titleLabel;
    QLabel *m_chevron;
};
