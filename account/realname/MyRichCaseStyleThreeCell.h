#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;

// A title-and-value row; the owner may move and widen the title and set the value's distance from the right edge.
class MyRichCaseStyleThreeCell : public TableViewCell {
    Q_OBJECT
public:
    explicit MyRichCaseStyleThreeCell(QWidget *parent = nullptr);

    BlackLabel *titleLable() const { return m_titleLable; }
    GrayLabel *valueLabel() const { return m_valueLabel; }
    void setTrailConstraints(int trailing);
    void setLeftConstraints(int left);
    void setWidthConstraint(int width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BlackLabel *m_titleLable;
    GrayLabel *m_valueLabel;
    int m_trailing = 15;
    int m_left = 15;
    int m_titleWidth = 100;
};
