/*
 * Lays out a fixed-width title, a wrapping value label and a chevron in one row; the owner fills
 * the value through valueLabel().
 */
#include "account/profile/UserSignTableViewCell.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"

#include <QHBoxLayout>

UserSignTableViewCell::UserSignTableViewCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_valueLabel(new BlackLabel(this)) {
    auto *title = new BlackLabel(this);
    title->setText(QStringLiteral("投资理念"));
    title->setFont(Fonts::system(15));
    title->setFixedWidth(80);
    m_valueLabel->setFont(Fonts::system(16));
    m_valueLabel->setWordWrap(true);
    auto *chevron = new GrayLabel(this);
    chevron->setText(QStringLiteral("›"));
    chevron->setFont(Fonts::system(20));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(15, 5, 15, 5);
    row->addWidget(title, 0, Qt::AlignVCenter);
    // Stretch 1 against 0 gives the value the width left over by the title and chevron.
    row->addWidget(m_valueLabel, 1);
    row->addWidget(chevron);
}
