/*
 * Posts hideKeyBoardNotifcation for such taps and leaves the closing to its observers.
 */
#include "core/widgets/CustomTableView.h"

#include "platform/NotificationCenter.h"

void CustomTableView::tappedOutsideRows(const QPoint &) {
    NotificationCenter::defaultCenter()->post(QStringLiteral("hideKeyBoardNotifcation"));
}
