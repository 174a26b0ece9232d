/*
 * Places two labels, one over the other, and paints the highlight and the bottom line itself
 * instead of using child widgets. The setters only store a flag and ask for a repaint; paintEvent
 * is where both flags take effect.
 */
#include "home/funds/AllFundLeftTableViewCell.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"

#include <QPainter>

const QString AllFundLeftTableViewCell::Identifier = QStringLiteral("AllFundLeftTableViewCell");

AllFundLeftTableViewCell::AllFundLeftTableViewCell(QWidget *parent)
    : TableViewCell(Identifier, parent)
    , m_titleLB(new BlackLabel(this))
    , m_codeLB(new GrayLabel(this)) {
    m_titleLB->setFont(Fonts::system(14));
    m_codeLB->setFont(Fonts::system(12));
    setSeparatorVisible(false);
}

void AllFundLeftTableViewCell::setLastRow(bool last) {
    m_lastRow = last;
    update();
}

void AllFundLeftTableViewCell::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    update();
}

void AllFundLeftTableViewCell::resizeEvent(QResizeEvent *) {
    m_titleLB->setGeometry(15, 10, width() - 20, 22);
    m_codeLB->setGeometry(15, 33, width() - 20, 16);
}

void AllFundLeftTableViewCell::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (m_highlighted)
        painter.fillRect(rect(), QColor(0xd9d9d9));
    // The last row's line runs the full width; the others start at 15, level with the labels.
    const int left = m_lastRow ? 0 : 15;
    painter.fillRect(QRectF(left, 59.5, width() - left, 0.5), QColor(0xdedede));
}
