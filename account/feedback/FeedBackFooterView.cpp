/*
 * Places a submit button in a footer and forwards its clicks to the base class's btnAction,
 * passing the button along.
 */
#include "account/feedback/FeedBackFooterView.h"

#include "platform/Button.h"
#include "platform/Fonts.h"

FeedBackFooterView::FeedBackFooterView(QWidget *parent)
    : BaseFooterView(parent)
    , m_confirmBtn(new Button(QStringLiteral("提交"), this)) {
    m_confirmBtn->setFont(Fonts::system(17));
    m_confirmBtn->setTitleColor(Qt::white);
    m_confirmBtn->setFocusPolicy(Qt::TabFocus);
    connect(m_confirmBtn, &Button::clicked, this, [this] { btnAction(m_confirmBtn); });
}

void FeedBackFooterView::resizeEvent(QResizeEvent *event) {
    BaseFooterView::resizeEvent(event);
    // Recomputed on each resize to keep 15 free at both sides; a footer 320 wide gets a button 290
    // wide.
    m_confirmBtn->setGeometry(15, 30, width() - 30, 45);
}
