/*
 * Builds a table row whose whole content is one phone number field, held by a layout with margins
 * of 15 at the sides.
 */
#include "account/feedback/FeedBack1TableViewCell.h"

#include "account/common/AccountField.h"
#include "platform/Fonts.h"

#include <QHBoxLayout>

FeedBack1TableViewCell::FeedBack1TableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(reuseIdentifier, parent)
    , m_textField(new AccountField(this)) {
    m_textField->setFont(Fonts::system(15));
    m_textField->setPlaceholderText(QStringLiteral("请留下您的手机号码,方便我们联系您"));
    // Only a hint to on-screen keyboards; other characters can still be entered.
    m_textField->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(15, 0, 15, 0);
    row->addWidget(m_textField);
}
