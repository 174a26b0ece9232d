/*
 * Builds twelve buttons and turns their clicks into signals. addKey appends each button to m_keys,
 * and resizeEvent derives a key's row and column from its index there, so the order of the addKey
 * calls is the layout. Key sizes and fonts scale with the widget's width alone.
 */
#include "trading/keypad/ZCTradeKeyboard.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/ButtonStyles.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "trading/keypad/ZCAudioTool.h"

#include <QPalette>

ZCTradeKeyboard::ZCTradeKeyboard(QWidget *parent)
    : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Utils::getHexColor(QStringLiteral("dedede")));
    setPalette(pal);
    for (int digit = 1; digit <= 9; ++digit)
        addKey(QString::number(digit), true);
    // Tenth key, so index 9: row 3, column 0. "0" and the delete key follow at columns 1 and 2.
    m_okBtn = addKey(QStringLiteral("隐藏"), false);
    addKey(QStringLiteral("0"), true);
    m_deleteBtn = addKey(QStringLiteral("删除"), false);
    connect(m_okBtn, &Button::clicked, this, &ZCTradeKeyboard::okBtnClick);
    connect(m_deleteBtn, &Button::clicked, this, &ZCTradeKeyboard::deleteBtnClick);
}

Button *ZCTradeKeyboard::addKey(const QString &title, bool digit) {
    auto *key = new Button(title, this);
    key->setFocusPolicy(Qt::NoFocus);
    key->setBackgroundColor(Qt::white);
    key->setTitleColor(Qt::black, Button::Normal);
    key->setTitleColor(Qt::white, Button::Highlighted);
    connect(key, &Button::pressed, this, &ZCTradeKeyboard::playTock);
    if (digit) {
        // The tag carries the digit that the click handler below sends out.
        key->setTag(title.toInt());
        connect(key, &Button::clicked, this, [this, key] { Q_EMIT numBtnClick(key->tag()); });
        m_numBtns.append(key);
    }
    m_keys.append(key);
    return key;
}

// Compares the whole title, and gives null when no key has it.
Button *ZCTradeKeyboard::keyTitled(const QString &title) const {
    for (Button *key : m_keys) {
        if (key->text() == title)
            return key;
    }
    return nullptr;
}

void ZCTradeKeyboard::playTock() {
    ZCAudioTool::sharedZCAudioTool()->initSystemSoundWithName(QStringLiteral("Tock"), QStringLiteral("caf"))->play();
}

void ZCTradeKeyboard::resizeEvent(QResizeEvent *) {
    // At w = 320 the margin is 5 and a key is 100 by 46; three keys and four margins fill the
    // width exactly. Key "5" has index 4, so row 1, column 1, at (110, 56).
    const qreal w = width();
    const qreal margin = w / 64;
    const qreal keyWidth = 0.3125 * w;
    const qreal keyHeight = 0.14375 * w;
    for (int i = 0; i < m_keys.size(); ++i) {
        const int row = i / 3;
        const int column = i % 3;
        Button *key = m_keys.at(i);
        key->setGeometry(qRound(margin + column * (margin + keyWidth)), qRound(margin + row * (margin + keyHeight)),
                         qRound(keyWidth), qRound(keyHeight));
        // Word keys get smaller type: 15 against 22 at a width of 320.
        const bool word = key == m_okBtn || key == m_deleteBtn;
        key->setFont(Fonts::system(qRound((word ? 0.046875 : 0.06875) * w)));
        key->setBackgroundImage(Brassel::buttonImageFromColor(key, Utils::getHexColor(QStringLiteral("8e929c"))),
                                Button::Highlighted);
    }
}
