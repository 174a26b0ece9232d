#include "platform/TableViewCell.h"

#include <QPainter>

TableViewCell::TableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : QWidget(parent)
    , m_reuseIdentifier(reuseIdentifier) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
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
