#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class QLabel;
class SepratorLineHorizontal;

// A long text that folds to a few lines, with an arrow button that unfolds it. The text is the markup
// FundDepositionViewController::richText() makes of a description.
class DepositionPlanTableViewCell0 : public BaseCell {
    Q_OBJECT
public:
    explicit DepositionPlanTableViewCell0(QWidget *parent = nullptr);

    // The text's height in the row, as the layout's height constraint would give it.
    void setLabelHeight(qreal height);

    BlackLabel *introductionLB;
    QLabel *drawImageView;
    Button *actionBtn;
    SepratorLineHorizontal *sepratorLine;
};
