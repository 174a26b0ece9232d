/*
 * Builds the personal row: a picture on the left, and on the right a line with name, sign picture
 * and badge button above the motto. The row reads no user data itself; the tab's controller fills
 * it through the accessors. A press on the button goes to btnAction, and the controller's
 * didClickInView tells presses apart by tag.
 */
#include "account/centre/PersonalInfoCenterTableViewCell0_0.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

PersonalInfoCenterTableViewCell0_0::PersonalInfoCenterTableViewCell0_0(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_potraintImageView(new ImageView(this))
    , m_userNameLB(new BlackLabel(this))
    , m_descLB(new GrayLabel(this))
    // The way to the invitation-code form, worded as what it does: it is no status the user holds.
    , m_dianButton(new Button(QStringLiteral("认证种子用户"), this))
    , m_signImageView(new ImageView(this)) {
    m_potraintImageView->setFixedSize(60, 60);
    m_potraintImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    m_userNameLB->setFont(Fonts::system(17));
    m_descLB->setFont(Fonts::system(14));
    m_descLB->setWordWrap(true);
    m_descLB->setTextColor(Utils::getHexColor(QStringLiteral("333333")));
    // didClickInView tests for the tags of the counts row and takes whatever is left as this
    // button, so the value must stay different from 100, 101 and 102.
    m_dianButton->setTag(SeedUserTag);
    m_dianButton->setFont(Fonts::system(12));
    m_dianButton->setImage(Image::named(QStringLiteral("认证种子用户"), QSize(14, 14)));
    m_dianButton->setTitleColor(Utils::getHexColor(QStringLiteral("3fae30")));
    m_dianButton->setBorder(1, Utils::getHexColor(QStringLiteral("3fae30")));
    m_dianButton->setCornerRadius(10);
    // The size hint is read after font, image and border are set, since they can change it. A
    // height of 20 with a corner radius of 10 gives fully round ends.
    m_dianButton->setFixedSize(m_dianButton->sizeHint().width(), 20);
    connect(m_dianButton, &Button::clicked, this, [this] { btnAction(m_dianButton); });
    m_signImageView->setFixedSize(14, 14);

    auto *nameLine = new QHBoxLayout;
    nameLine->setSpacing(8);
    nameLine->addWidget(m_userNameLB);
    nameLine->addWidget(m_signImageView);
    nameLine->addWidget(m_dianButton);
    nameLine->addStretch();
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    // Equal stretches above and below keep the texts centred when the motto wraps and the row
    // grows.
    texts->addStretch();
    texts->addLayout(nameLine);
    texts->addWidget(m_descLB);
    texts->addStretch();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(15, 10, 15, 10);
    row->setSpacing(15);
    row->addWidget(m_potraintImageView, 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
}
