/*
 * Refuses paste in two places: the mime-data overrides turn away content from the keyboard or a
 * drop, and the context menu loses its paste entry.
 */
#include "core/widgets/NoPasteTextView.h"

#include <QContextMenuEvent>
#include <QMenu>

NoPasteTextView::NoPasteTextView(QWidget *parent)
    : QTextEdit(parent) {
    setAcceptRichText(false);
}

QMenu *NoPasteTextView::createEditMenu(const QPoint &position) {
    QMenu *menu = createStandardContextMenu(position);
    for (QAction *action : menu->actions()) {
        // Matched by object name, which does not change with the language as the visible text
        // does.
        if (action->objectName() == QLatin1String("edit-paste"))
            menu->removeAction(action);
    }
    return menu;
}

bool NoPasteTextView::canInsertFromMimeData(const QMimeData *) const {
    return false;
}

void NoPasteTextView::insertFromMimeData(const QMimeData *) {}

void NoPasteTextView::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = createEditMenu(event->pos());
    // popup() returns at once, so the menu must delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
