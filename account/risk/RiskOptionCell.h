#pragma once

#include "platform/TableViewCell.h"

class Button;
class WDLabel;

// One answer of a question screen: the choice mark and the answer's text. A tap anywhere on it chooses it.
class RiskOptionCell : public TableViewCell {
    Q_OBJECT
public:
    RiskOptionCell(const QString &text, qreal textHeight, QWidget *parent = nullptr);

    Button *chooseButton() const { return m_button; }

Q_SIGNALS:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Button *m_button;
    WDLabel *m_label;
};
