#include "platform/ViewOwner.h"

#include <QWidget>

void ViewOwner::tie(QWidget *view, QObject *owner) {
    // The view is the connection's context: a view gone first takes the tie with it.
    QObject::connect(owner, &QObject::destroyed, view, [view] { delete view; });
}
