/*
 * Builds a row from a title, a stretch, a tip, a spacer and a chevron, and lets the owner fill and
 * adjust it afterwards. It starts with no gap and no chevron.
 */
#include "account/profile/UserCenterTwoStyleCell.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"

#include <QHBoxLayout>

UserCenterTwoStyleCell::UserCenterTwoStyleCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_TitleLabel(new BlackLabel(this))
    , m_TipLabel(new GrayLabel(this))
    , m_chevron(new GrayLabel(this))
    , m_trail(new QWidget(this)) {
    m_TitleLabel->setFont(Fonts::system(15));
    m_TipLabel->setFont(Fonts::system(14));
    m_chevron->setText(QStringLiteral("›"));
    m_chevron->setFont(Fonts::system(20));
    m_chevron->hide();
    // An empty widget used as an adjustable gap: setTrailConstraints(20) moves the tip 20 pixels
    // further from the right edge.
    m_trail->setFixedWidth(0);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(15, 0, 15, 0);
    row->addWidget(m_TitleLabel);
    row->addStretch();
    row->addWidget(m_TipLabel);
    row->addWidget(m_trail);
    row->addWidget(m_chevron);
}

void UserCenterTwoStyleCell::setTrailConstraints(int trailing) {
    m_trail->setFixedWidth(trailing);
}

// A hidden widget takes no room in the layout, so the tip moves right when the mark is off.
void UserCenterTwoStyleCell::setDisclosure(bool shown) {
    m_chevron->setVisible(shown);
}

// A missing key yields an empty string, which clears the label instead of leaving the old text.
void UserCenterTwoStyleCell::constructCell(const QVariantMap &menu) {
    m_TitleLabel->setText(menu.value(QStringLiteral("title")).toString());
    m_TipLabel->setText(menu.value(QStringLiteral("tip")).toString());
}
