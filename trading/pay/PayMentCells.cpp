/*
 * Lays out the table rows of the payment screen by hand, without Qt layouts. Constructors create
 * the labels, and resizeEvent places them from the cell's size and a stored constraint. The
 * constraint setters call resizeEvent themselves, because changing a constraint does not change
 * the cell's size and Qt would send no event.
 */
#include "trading/pay/PayMentCells.h"

#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QLabel>
#include <QPainter>

namespace {
// The colour is hex digits without the leading #, which is added here. Vertical centring is always
// added, so callers pass the horizontal side alone.
QLabel *rowLabel(QWidget *parent, int size, const char *color, Qt::Alignment alignment = Qt::AlignLeft) {
    auto *label = new Label(parent);
    label->setFont(Fonts::system(size));
    label->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(color)));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}
} // namespace

PayMentTableCell::PayMentTableCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_titleLabel(rowLabel(this, 15, "333333"))
    , m_valueLabel(rowLabel(this, 15, "333333", Qt::AlignRight)) {}

void PayMentTableCell::setWidthConstraint(int width) {
    m_widthConstraint = width;
    resizeEvent(nullptr);
}

void PayMentTableCell::resizeEvent(QResizeEvent *) {
    m_titleLabel->setGeometry(15, 0, m_widthConstraint, height());
    // The value takes what the title leaves: in a cell 375 wide with the default constraint of 100
    // it starts at 115 and is 375 - 30 - 100 = 245 wide. The qMax keeps the width from going
    // negative in a narrow cell.
    m_valueLabel->setGeometry(15 + m_widthConstraint, 0, qMax(0, width() - 30 - m_widthConstraint), height());
}

PaymentBankCellTableViewCell::PaymentBankCellTableViewCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_title(rowLabel(this, 15, "333333"))
    , m_bankInfoLabel(rowLabel(this, 15, "333333", Qt::AlignRight))
    , m_tipInfoLabel(rowLabel(this, 11, "999999", Qt::AlignRight)) {
    m_title->setText(QStringLiteral("支付方式"));
}

void PaymentBankCellTableViewCell::setTopConstraint(int top) {
    m_topConstraint = top;
    resizeEvent(nullptr);
}

void PaymentBankCellTableViewCell::resizeEvent(QResizeEvent *) {
    m_title->setGeometry(15, 0, 90, height());
    const int right = width() - 35;
    // isHidden() reports the label's own state; isVisible() would also be false while the cell is
    // not yet on screen. Hiding the label does not run this layout, so call setTopConstraint after
    // hiding it.
    if (m_tipInfoLabel->isHidden()) {
        m_bankInfoLabel->setGeometry(105, m_topConstraint, right - 105, height() - 2 * m_topConstraint);
        return;
    }
    // With the default top of 3 the two lines end at 3 + 22 + 16 = 41, which fits a row of 45.
    m_bankInfoLabel->setGeometry(105, m_topConstraint, right - 105, 22);
    m_tipInfoLabel->setGeometry(105, m_topConstraint + 22, right - 105, 16);
}

void PaymentBankCellTableViewCell::paintEvent(QPaintEvent *event) {
    TableViewCell::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xc7, 0xc7, 0xcc), 2));
    // The arrow spans width - 22 to width - 16, to the right of the labels, which end at width -
    // 35.
    const int x = width() - 22;
    const int y = height() / 2;
    painter.drawPolyline(QPolygon({QPoint(x, y - 6), QPoint(x + 6, y), QPoint(x, y + 6)}));
}

PayMentTipCell::PayMentTipCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_tipLabel(rowLabel(this, 12, "ef443b")) {}

void PayMentTipCell::resizeEvent(QResizeEvent *) {
    m_tipLabel->setGeometry(15, 0, width() - 30, height());
}
