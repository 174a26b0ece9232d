/*
 * Lays out a service row whose contents come entirely from the code that creates it, which hides
 * the parts it does not use.
 */
#include "account/centre/PersonalInfoCenterTableViewCell2_x.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"

#include <QHBoxLayout>

PersonalInfoCenterTableViewCell2_x::PersonalInfoCenterTableViewCell2_x(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_leftTitleLB(new BlackLabel(this))
    , m_rightTitleLB(new GrayLabel(this))
    , m_signImageView(new ImageView(this)) {
    m_leftTitleLB->setFont(Fonts::system(15));
    m_rightTitleLB->setFont(Fonts::system(14));
    m_signImageView->setFixedSize(14, 14);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(15, 0, 15, 0);
    row->addWidget(m_leftTitleLB);
    // Takes up the spare width, so the right-hand items stay at the edge even when one is hidden.
    row->addStretch();
    row->addWidget(m_rightTitleLB);
    row->addWidget(m_signImageView);
}
