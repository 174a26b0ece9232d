/*
 * Builds a white column of avatar, name, caption and amount, leaving the name and amount labels
 * empty; UserCenterViewController fills them through the accessors.
 */
#include "account/centre/UserCenterHeaderView.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/WhiteSurface.h"

#include <QVBoxLayout>

UserCenterHeaderView::UserCenterHeaderView(QWidget *parent)
    : QWidget(parent)
    , m_headImage(new ImageView(this))
    , m_nameLable(new BlackLabel(this))
    , m_amountLabel(new BlackLabel(this)) {
    setAttribute(Qt::WA_StyledBackground);
    WhiteSurface::apply(this);
    m_headImage->setFixedSize(70, 70);
    m_headImage->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    // Half of the 70-pixel side, so the square image is clipped to a circle; the two must change
    // together.
    m_headImage->setCornerRadius(35);
    m_nameLable->setFont(Fonts::system(17));
    m_nameLable->setAlignment(Qt::AlignCenter);
    auto *caption = new GrayLabel(this);
    caption->setFont(Fonts::system(12));
    caption->setAlignment(Qt::AlignCenter);
    caption->setText(QStringLiteral("总资产(元)"));
    m_amountLabel->setFont(Fonts::boldSystem(20));
    m_amountLabel->setAlignment(Qt::AlignCenter);
    auto *column = new QVBoxLayout(this);
    // Margins, avatar and three gaps take 20 + 70 + 15 + 18 = 123 pixels, so a 200-pixel header
    // leaves 77 for the text.
    column->setContentsMargins(15, 20, 15, 15);
    column->setSpacing(6);
    column->addWidget(m_headImage, 0, Qt::AlignHCenter);
    column->addWidget(m_nameLable);
    column->addWidget(caption);
    column->addWidget(m_amountLabel);
}
