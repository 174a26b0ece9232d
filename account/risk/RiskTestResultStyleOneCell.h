#pragma once

#include "platform/TableViewCell.h"

class Button;

// The result page's first row: an invitation to take the questionnaire again.
class RiskTestResultStyleOneCell : public TableViewCell {
    Q_OBJECT
public:
    explicit RiskTestResultStyleOneCell(QWidget *parent = nullptr);

    Button *repeatRiskButton() const { return m_repeatRiskButton; }

private:
    Button *m_repeatRiskButton;
};
