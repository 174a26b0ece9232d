#pragma once

#include "core/widgets/BaseCell.h"
#include "core/widgets/BaseFooterView.h"
#include "platform/TableViewCell.h"

class BlackLabel;
class Button;
class GrayLabel;
class QLabel;

// The rows and views of a programme order, shared by its detail and record pages.

// A title and an amount.
class PurchasePlanDetailTableViewCell0_0 : public TableViewCell {
    Q_OBJECT
public:
    explicit PurchasePlanDetailTableViewCell0_0(QWidget *parent = nullptr);

    BlackLabel *titleLabel;
    QLabel *amountLB;
    // The gap between the title's right end and the row's.
    void setTralingConstraint(int trailing);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_tralingConstraint = 120;
};

// One fund of the order: name, amount and, while unpaid, a pay button reported to the delegate with the row.
class PurchasePlanDetailCell1_x : public BaseCell {
    Q_OBJECT
public:
    static const QString Identifier;

    explicit PurchasePlanDetailCell1_x(QWidget *parent = nullptr);

    BlackLabel *fundNameLB;
    BlackLabel *priceLB;
    Button *payBtn;
    GrayLabel *hintLB;
};

// The captions over the funds.
class PurchasePlanDetailHeader1 : public QWidget {
    Q_OBJECT
public:
    explicit PurchasePlanDetailHeader1(QWidget *parent = nullptr);
};

// The whole-order pay button under the funds.
class PurchasePlanDetailFooter1 : public BaseFooterView {
    Q_OBJECT
public:
    explicit PurchasePlanDetailFooter1(QWidget *parent = nullptr);

    Button *confirBtn;
};
