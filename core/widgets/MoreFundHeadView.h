#pragma once

#include "platform/Label.h"

#include <QWidget>

// The common section header: a title on a light band. The title can be moved in from the left and down.
class MoreFundHeadView : public QWidget {
    Q_OBJECT
public:
    explicit MoreFundHeadView(QWidget *parent = nullptr);

    Label *titleLB() const { return m_titleLB; }
    void setLeadConstrant(int lead);
    void setTopConstraint(int top);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Label *m_titleLB;
    int m_lead = 15;
    int m_top = 0;
};
