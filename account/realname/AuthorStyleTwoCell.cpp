/*
 * Draws a title and a value beneath a button that covers the whole row and forwards its click as
 * tapped().
 */
#include "account/realname/AuthorStyleTwoCell.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"

AuthorStyleTwoCell::AuthorStyleTwoCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_titleLable(new BlackLabel(this))
    , m_valueLabel(new GrayLabel(this))
    , m_chooseButton(new Button(this)) {
    m_titleLable->setFont(Fonts::system(15));
    m_titleLable->setText(QStringLiteral("开户银行"));
    m_valueLabel->setFont(Fonts::system(15));
    connect(m_chooseButton, &Button::clicked, this, &AuthorStyleTwoCell::tapped);
}

void AuthorStyleTwoCell::resizeEvent(QResizeEvent *event) {
    TableViewCell::resizeEvent(event);
    m_titleLable->setGeometry(15, 0, 80, height());
    // Leaves 30 free on the right: 107 + 30 = 137, so a width of 375 gives 238.
    m_valueLabel->setGeometry(107, 0, width() - 137, height());
    // The button is created last, so it lies above the labels and receives the clicks.
    m_chooseButton->setGeometry(rect());
}
