#pragma once

#include "platform/TableView.h"

#include <QApplication>

// Widgets alive once the deletions already asked for have run.
inline qsizetype liveWidgetCount() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::allWidgets().size();
}

// The widgets that more reloads of a view's tables leave alive beyond the first reload: none when each header and
// footer is made once rather than on every call.
inline qsizetype widgetsAddedByReloads(QWidget *view, int reloads = 5) {
    const QList<TableView *> tables = view->findChildren<TableView *>();
    const auto reloadAll = [&tables] {
        for (TableView *table : tables)
            table->reloadData();
    };
    reloadAll();
    const qsizetype before = liveWidgetCount();
    for (int i = 0; i < reloads; ++i)
        reloadAll();
    return liveWidgetCount() - before;
}
