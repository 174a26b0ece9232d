#pragma once

#include "platform/TableViewCell.h"

class Button;
class QLabel;

// The rows of the profit by day.

// The accumulated profit as a large figure.
class MyRichCaseStyleOneCell : public TableViewCell {
    Q_OBJECT
public:
    explicit MyRichCaseStyleOneCell(QWidget *parent = nullptr);

    Button *casePriceButton;
    QLabel *titleLabel;
};

// A day with its profit and an arrow telling whether its orders are shown.
class TotalProfitFatherCell : public TableViewCell {
    Q_OBJECT
public:
    explicit TotalProfitFatherCell(QWidget *parent = nullptr);

    QLabel *titleLable;
    QLabel *valueLable;
    QLabel *arrowImageView;
    void changeArrowWithUp(bool up);
    bool isArrowUp() const { return m_up; }

private:
    bool m_up = false;
};

// One order's profit on the day above it.
class TotalProfitChildCell : public TableViewCell {
    Q_OBJECT
public:
    explicit TotalProfitChildCell(QWidget *parent = nullptr);

    QLabel *titleLabel;
    QLabel *valueLabel;
};
