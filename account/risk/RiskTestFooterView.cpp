/*
 * Stacks two full-width buttons in a footer of fixed height. The second starts hidden but keeps
 * its place, so a page that wants it only has to show it.
 */
#include "account/risk/RiskTestFooterView.h"

#include "account/common/SubmitButtonStyle.h"
#include "platform/Button.h"

RiskTestFooterView::RiskTestFooterView(QWidget *parent)
    : QWidget(parent)
    , m_nextButton(new Button(this))
    , m_finalNextBtn(new Button(this)) {
    setFixedHeight(150);
    m_finalNextBtn->hide();
    for (Button *button : {m_nextButton, m_finalNextBtn})
        button->setFocusPolicy(Qt::TabFocus);
}

void RiskTestFooterView::resizeEvent(QResizeEvent *) {
    m_nextButton->setGeometry(15, 30, width() - 30, 45);
    // Ends at 135, which leaves 15 of the fixed height of 150 below it.
    m_finalNextBtn->setGeometry(15, 90, width() - 30, 45);
    applySubmitButtonStyle(m_nextButton);
    applySubmitButtonStyle(m_finalNextBtn);
}
