#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;

// The motto row of the profile editor: the motto wraps over as many lines as it needs.
class UserSignTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit UserSignTableViewCell(QWidget *parent = nullptr);

    BlackLabel *valueLabel() const { return m_valueLabel; }

private:
    BlackLabel *m_valueLabel;
};
