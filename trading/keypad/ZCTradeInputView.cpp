/*
 * Collects the password digits in m_nums and paints them as dots. Keypad signals land in number()
 * and deleteNumber(); a physical key is turned into a click on the matching keypad button, so both
 * routes end in the same two methods. Each edit changes the list first, then tells the screen
 * reader, then repaints.
 */
#include "trading/keypad/ZCTradeInputView.h"

#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "trading/keypad/AccessibleTradeInput.h"
#include "trading/keypad/ZCTradeKeyboard.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

ZCTradeInputView::ZCTradeInputView(QWidget *parent)
    : QWidget(parent) {
    // Installed before the name is set: a screen reader that listens asks for the interface at once, and keeps it.
    AccessibleTradeInput::install();
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("请输入交易密码"));
}

ZCTradeInputView::~ZCTradeInputView() {
    wipe();
}

void ZCTradeInputView::attachKeyboard(ZCTradeKeyboard *keyboard) {
    // The old connections go first; otherwise attaching the same keypad twice would enter each
    // digit twice.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_keyboard = keyboard;
    if (!keyboard)
        return;
    m_connections.append(connect(keyboard, &ZCTradeKeyboard::numBtnClick, this, &ZCTradeInputView::number));
    m_connections.append(connect(keyboard, &ZCTradeKeyboard::deleteBtnClick, this, &ZCTradeInputView::deleteNumber));
}

// Text and not a number, so leading zeros stay: 0, 1, 2 gives "012".
QString ZCTradeInputView::getPassword() const {
    QString password;
    for (int digit : m_nums)
        password.append(QChar(u'0' + digit));
    return password;
}

void ZCTradeInputView::wipe() {
    m_nums.fill(0);
    m_nums.clear();
}

void ZCTradeInputView::clear() {
    // Counted before the wipe, because the screen reader must be told how many dots went.
    const int count = int(m_nums.size());
    wipe();
    tellScreenReader(false, 0, count);
    update();
}

void ZCTradeInputView::number(int digit) {
    // The range check also protects getPassword(), which adds the digit to the character '0'.
    if (m_nums.size() >= MaxDigits || digit < 0 || digit > 9)
        return;
    m_nums.append(digit);
    tellScreenReader(true, int(m_nums.size()) - 1, 1);
    update();
}

void ZCTradeInputView::deleteNumber() {
    if (m_nums.isEmpty())
        return;
    m_nums.last() = 0;
    m_nums.removeLast();
    // After the removal the new size is the old position of the digit: going from three digits to
    // two reports position 2.
    tellScreenReader(false, int(m_nums.size()), 1);
    update();
}

void ZCTradeInputView::tellScreenReader(bool typed, int position, int count) {
    if (count <= 0 || !QAccessible::isActive())
        return;
    const QString dots = AccessibleTradeInput::dots(count);
    if (typed) {
        QAccessibleTextInsertEvent event(this, position, dots);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextRemoveEvent event(this, position, dots);
        QAccessible::updateAccessibility(&event);
    }
}

void ZCTradeInputView::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    // A digit as the keyboard's layout types it: the row of digits, the number pad, or a layout's shifted digits.
    const QString text = event->text();
    // With one of these held the key is a shortcut, not password input.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    Button *tapped = nullptr;
    if (m_keyboard && !command && text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9')
        tapped = m_keyboard->keyTitled(text);
    else if (m_keyboard && !command && key == Qt::Key_Backspace)
        tapped = m_keyboard->deleteBtn();
    if (tapped) {
        tapped->click();
        return;
    }
    // A held Return is swallowed before submit() is reached, so it submits once. A Return that
    // submit() does not take goes on to QWidget.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (event->isAutoRepeat() || DesktopKeys::submit(this)))
        return;
    QWidget::keyPressEvent(event);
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
    // The smaller of 5% of the width and 40% of the height. At 300 by 50 that is 15 against 20, so
    // 15; the first dot then starts at (50 - 15) / 2 = 17.5.
    const qreal side = qMin(dot, h * 0.4);
    for (int k = 0; k < m_nums.size(); ++k)
        painter.drawEllipse(QRectF((cell - side) / 2 + k * cell, (h - side) / 2, side, side));
}
