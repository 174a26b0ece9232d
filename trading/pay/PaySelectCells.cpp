/*
 * Builds the header and rows that the pay-source chooser and the trade screens put in their
 * tables. The constructors create the labels and pictures once, with their fonts and fixed texts,
 * and the resize handlers place them by pixel offsets. The cells keep no account data: their
 * creator fills them through the accessors, as PaySelectView::cellForRow does for the cash and
 * card rows. The header decides nothing either and hands a click on its close button to btnAction.
 */
#include "trading/pay/PaySelectCells.h"

#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Label.h"

#include <QLabel>
#include <QPainter>

PaySelectHeader::PaySelectHeader(QWidget *parent)
    : BaseFooterView(parent)
    , m_closeButton(new Button(QStringLiteral("×"), this)) {
    auto *title = new Label(QStringLiteral("选择支付方式"), this);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(Fonts::system(16));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #333333;"));
    m_closeButton->setFont(Fonts::system(22));
    m_closeButton->setTitleColor(QColor(0x99, 0x99, 0x99));
    // A screen reader says what the sign does.
    m_closeButton->setAccessibleName(QStringLiteral("关闭"));
    connect(m_closeButton, &Button::clicked, this, [this] { btnAction(m_closeButton); });
}

void PaySelectHeader::resizeEvent(QResizeEvent *) {
    // The title is not kept as a field, so it is found by the object name given in the
    // constructor. The two names must stay the same, or findChild returns null and this line
    // crashes.
    findChild<QLabel *>(QStringLiteral("title"))->setGeometry(rect());
    m_closeButton->setGeometry(width() - 43, 0, 43, height());
}

PaySelectTableViewCell::PaySelectTableViewCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_nameLB(new BlackLabel(this))
    , m_hintLB(new GrayLabel(this))
    , m_blanceLB(new RedLabel(this)) {
    m_nameLB->setText(QStringLiteral("zev"));
    m_nameLB->setFont(Fonts::system(15));
    // The hint's text is written once here; PaySelectView::cellForRow only switches its
    // visibility.
    m_hintLB->setText(QStringLiteral("余额不足"));
    m_hintLB->setFont(Fonts::system(12));
    m_blanceLB->setFont(Fonts::system(13));
}

void PaySelectTableViewCell::resizeEvent(QResizeEvent *) {
    m_nameLB->setGeometry(15, 10, 120, 20);
    m_blanceLB->setGeometry(15, 32, 200, 18);
    // The hint ends 15 pixels before the right edge: in a row 375 wide it runs from 260 to 360.
    m_hintLB->setGeometry(width() - 115, 0, 100, height());
    m_hintLB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

PaySelectTableViewCell1_x::PaySelectTableViewCell1_x(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_bankLogo(new ImageView(this))
    , m_backNameLB(new BlackLabel(this)) {
    m_backNameLB->setFont(Fonts::system(15));
}

void PaySelectTableViewCell1_x::resizeEvent(QResizeEvent *) {
    m_bankLogo->setGeometry(15, (height() - 30) / 2, 30, 30);
    // The name starts after the logo's 15 + 30 pixels and a gap of 10, and the 70 taken from the
    // width also leaves 15 free on the right.
    m_backNameLB->setGeometry(55, 0, width() - 70, height());
}

ChargeBankCell::ChargeBankCell(const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(reuseIdentifier, parent)
    , m_bankIcon(new ImageView(this))
    , m_bankNameAndTrailNumLB(new BlackLabel(this))
    , m_trailNumLB(new GrayLabel(this)) {
    m_bankIcon->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    // The picture is of the card the money comes from, which the row names even before its bank is known.
    m_bankIcon->setAccessibleName(QStringLiteral("银行卡"));
    m_bankNameAndTrailNumLB->setFont(Fonts::system(15));
    m_trailNumLB->setFont(Fonts::system(12));
}

void ChargeBankCell::setDisclosureIndicator(bool shown) {
    m_disclosure = shown;
    update();
}

void ChargeBankCell::resizeEvent(QResizeEvent *) {
    m_bankIcon->setGeometry(15, (height() - 30) / 2, 30, 30);
    // Both texts stop 35 pixels before the right edge, which keeps them clear of the arrow that
    // paintEvent draws from width() - 22.
    m_bankNameAndTrailNumLB->setGeometry(55, 8, width() - 90, 22);
    m_trailNumLB->setGeometry(55, 30, width() - 90, 18);
}

void ChargeBankCell::paintEvent(QPaintEvent *event) {
    // The base paints first, so the arrow lies on top of whatever it draws.
    TableViewCell::paintEvent(event);
    if (!m_disclosure)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xc7, 0xc7, 0xcc), 2));
    const int x = width() - 22;
    const int y = height() / 2;
    // A chevron 6 wide and 12 high, centred on the row: at 375 by 60 it goes from (353, 24) to
    // (359, 30) and back to (353, 36).
    painter.drawPolyline(QPolygon({QPoint(x, y - 6), QPoint(x + 6, y), QPoint(x, y + 6)}));
}
