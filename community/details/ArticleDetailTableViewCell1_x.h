#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class Button;
class GrayLabel;

// A fund row of an article page with a watch button, which reports to the row's delegate.
class ArticleDetailTableViewCell1_x : public BaseCell {
    Q_OBJECT
public:
    explicit ArticleDetailTableViewCell1_x(QWidget *parent = nullptr);

    BlackLabel *fundNameLB() const { return m_fundNameLB; }
    GrayLabel *fundCodeLB() const { return m_fundCodeLB; }
    BlackLabel *valueLB() const { return m_valueLB; }
    BlackLabel *lastRaneLB() const { return m_lastRaneLB; }
    Button *attentionBtn() const { return m_attentionBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BlackLabel *m_fundNameLB;
    GrayLabel *m_fundCodeLB;
    BlackLabel *m_valueLB;
    BlackLabel *m_lastRaneLB;
    Button *m_attentionBtn;
};
