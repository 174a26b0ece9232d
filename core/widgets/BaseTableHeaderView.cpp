/*
 * Hands a header button's tap to the delegate; with a null, destroyed or unsuitable delegate the
 * cast yields null and nothing happens.
 */
#include "core/widgets/BaseTableHeaderView.h"

#include "core/widgets/ActionInViewDelegate.h"
#include "platform/Button.h"

BaseTableHeaderView::BaseTableHeaderView(QWidget *parent)
    : QWidget(parent) {}

void BaseTableHeaderView::btnAction(Button *btn) {
    if (auto *target = dynamic_cast<ActionInViewDelegate *>(m_delegate.data()))
        target->didClickInView(btn, this);
}
