#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class Button;
class QLabel;

// The rows of a programme order's redemption.

// The order's name and number.
class ReedHeadCell : public TableViewCell {
    Q_OBJECT
public:
    explicit ReedHeadCell(QWidget *parent = nullptr);

    BlackLabel *nameLable;
};

// A fund of the order with its held share and its redemption button or state.
class MyRichCaseStyleFourCell : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;

    explicit MyRichCaseStyleFourCell(QWidget *parent = nullptr);

    Button *payButton;
    BlackLabel *titleLabel;
    QLabel *valueLabel;
    // The value's offset from the row's centre.
    void setCenterConstraint(int offset);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_centerConstraint = 0;
};
