#include "trading/keypad/ZCTradeInputView.h"

#include "core/toolbox/Utils.h"
#include "trading/keypad/ZCTradeKeyboard.h"

#include <QPainter>

ZCTradeInputView::ZCTradeInputView(QWidget *parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

ZCTradeInputView::~ZCTradeInputView() {
    clear();
}

void ZCTradeInputView::attachKeyboard(ZCTradeKeyboard *keyboard) {
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_keyboard = keyboard;
    if (!keyboard)
        return;
    m_connections.append(connect(keyboard, &ZCTradeKeyboard::numBtnClick, this, &ZCTradeInputView::number));
    m_connections.append(connect(keyboard, &ZCTradeKeyboard::deleteBtnClick, this, &ZCTradeInputView::deleteNumber));
}

QString ZCTradeInputView::getPassword() const {
    QString password;
    for (int digit : m_nums)
        password.append(QChar(u'0' + digit));
    return password;
}

void ZCTradeInputView::clear() {
    // Overwrite before letting go, so the digits do not linger in freed memory.
    m_nums.fill(0);
    m_nums.clear();
    update();
}

void ZCTradeInputView::number(int digit) {
    if (m_nums.size() >= MaxDigits || digit < 0 || digit > 9)
        return;
    m_nums.append(digit);
    update();
}

void ZCTradeInputView::deleteNumber() {
    if (m_nums.isEmpty())
        return;
    m_nums.last() = 0;
    m_nums.removeLast();
    update();
}

void ZCTradeInputView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal h = height();
    const qreal cell = w / MaxDigits;
    const qreal dot = 0.05 * w;
    painter.setPen(QPen(Utils::getHexColor(QStringLiteral("dedede")), 0.5));
    for (int j = 1; j < MaxDigits; ++j)
        painter.drawLine(QPointF(j * cell, 0), QPointF(j * cell, h));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Utils::getHexColor(QStringLiteral("333333")));
    const qreal side = qMin(dot, h * 0.4);
    for (int k = 0; k < m_nums.size(); ++k)
        painter.drawEllipse(QRectF((cell - side) / 2 + k * cell, (h - side) / 2, side, side));
}
