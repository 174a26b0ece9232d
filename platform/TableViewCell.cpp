/*
 * Draws a row's separator line and turns Return, Enter or Space into a selection on the parent
 * TableView, leaving other keys to QWidget.
 */
#include "platform/TableViewCell.h"

#include "platform/TableView.h"
#include "platform/WhiteSurface.h"

#include <QKeyEvent>
#include <QPainter>

TableViewCell::TableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : QWidget(parent)
    , m_reuseIdentifier(reuseIdentifier) {
    WhiteSurface::apply(this);
}

void TableViewCell::setSeparatorVisible(bool visible) {
    m_separatorVisible = visible;
    update();
}

void TableViewCell::paintEvent(QPaintEvent *) {
    if (!m_separatorVisible)
        return;
    QPainter painter(this);
    painter.fillRect(QRectF(m_separatorInset, height() - 0.5, width() - m_separatorInset, 0.5), QColor(0xdedede));
}

void TableViewCell::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    auto *table = qobject_cast<TableView *>(parentWidget());
    if (!table || (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A key held down selects once; its repeats are swallowed here.
    if (!event->isAutoRepeat())
        table->selectRow(table->indexPathForCell(this));
}
