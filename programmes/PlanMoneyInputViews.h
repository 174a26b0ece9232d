#pragma once

#include "core/widgets/BaseFooterView.h"
#include "platform/TableViewCell.h"

class BlackLabel;
class Button;
class GrayLabel;
class LineLabel;
class QLabel;
class QLineEdit;
class WDLabel;

// The views of the programme amount entry.

// The grey line above the amount row.
class PlanMoneyInputHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit PlanMoneyInputHeaderView(QWidget *parent = nullptr);

    GrayLabel *titleLaebl;
};

// The amount row: a title and the amount field.
class PlanMoneyInputTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;

    explicit PlanMoneyInputTableViewCell(QWidget *parent = nullptr);

    BlackLabel *titleLabel;
    QLineEdit *buyPriceTF;
};

// The minimum hint, the consent to investing beyond the own risk tolerance, the confirm button (`button`) and
// the sales disclosure. Its buttons reach the delegate's didClickInView().
class PlanMoneyInputFotterView : public BaseFooterView {
    Q_OBJECT
public:
    explicit PlanMoneyInputFotterView(QWidget *parent = nullptr);

    LineLabel *hintLB;
    Button *agreeBtn;
    WDLabel *warningLabel;
    Button *button;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_disclosure;
};
