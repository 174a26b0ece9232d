#pragma once

#include "platform/TableViewCell.h"

class PercentLB;
class QLabel;
struct OptionFundModel;

// A watch-list row: code and name on the left, the value column and the coloured change column on the right.
class OptionTableCell : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;

    explicit OptionTableCell(QWidget *parent = nullptr);

    QLabel *numberLabel() const { return m_numberLabel; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *value1Label() const { return m_value1Label; }
    PercentLB *value2Label() const { return m_value2Label; }

    // A fund shows its code, name and net value; a programme its name alone and its annualised return.
    void setItem(const OptionFundModel &item, bool programme, bool monthlyChange);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_numberLabel;
    QLabel *m_nameLabel;
    QLabel *m_value1Label;
    PercentLB *m_value2Label;
    bool m_programme = false;
};
