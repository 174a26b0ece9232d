/*
 * Drops a button's tap quietly when the delegate is unset, already destroyed or no
 * ActionInViewDelegate.
 */
#include "core/widgets/BaseFooterView.h"

#include "core/widgets/ActionInViewDelegate.h"

BaseFooterView::BaseFooterView(QWidget *parent)
    : QWidget(parent) {}

void BaseFooterView::btnAction(Button *btn) {
    if (auto *target = dynamic_cast<ActionInViewDelegate *>(m_delegate.data()))
        target->didClickInView(btn, this);
}
