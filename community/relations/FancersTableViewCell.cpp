/*
 * Draws one user row and turns taps on its two buttons into one btnAction call. The constructor
 * creates the children and fixes what doesn't depend on the cell's size, fill puts one user's data
 * in, and resizeEvent places what hangs on the right edge. The buttons carry tags, which tell the
 * receiver of the tap what was pressed.
 */
#include "community/relations/FancersTableViewCell.h"

#include "community/CommunitySession.h"
#include "community/relations/FanceInfo.h"
#include "community/relations/RelationCode.h"
#include "core/toolbox/FigureText.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"

#include <QUrl>

namespace {
constexpr int FollowWidth = 64;
constexpr int FollowHeight = 27;
} // namespace

FancersTableViewCell::FancersTableViewCell(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_portraitImageView(new ImageView(this))
    , m_headButton(new Button(this))
    , m_isFollowBtn(new Button(this))
    , m_fundNameLB(new BlackLabel(this))
    , m_fundCodeLB(new GrayLabel(this))
    , m_totalProfitLB(new OrangeLabel(this)) {
    m_headButton->setTag(AvatarTag);
    m_isFollowBtn->setTag(FollowTag);
    for (Button *button : {m_headButton, m_isFollowBtn})
        connect(button, &QAbstractButton::clicked, this, [this, button] { btnAction(button); });
    m_fundNameLB->setFont(Fonts::system(15));
    m_fundCodeLB->hide();
    m_totalProfitLB->setFont(Fonts::system(12));
    m_totalProfitLB->setAlignment(Qt::AlignCenter);
    m_totalProfitLB->setStyleSheet(QStringLiteral("color: #fb9402; background: transparent; border: 0.5px solid "
                                                  "#fb9402;"));
    m_portraitImageView->setGeometry(15, 10, 40, 40);
    // Same rectangle as the picture and created after it, so the button lies on top and takes the
    // taps.
    m_headButton->setGeometry(15, 10, 40, 40);
}

QString FancersTableViewCell::profitText(const QString &earnRate) {
    return QStringLiteral("总收益:%1").arg(FigureText::percent(earnRate));
}

void FancersTableViewCell::fill(const FanceInfo &info) {
    m_fundNameLB->setText(info.nickname);
    m_headButton->setAccessibleName(info.nickname + QStringLiteral("的头像"));
    m_isFollowBtn->setHidden(CommunitySession::isSelf(info.user_id));
    // Enabled by default: a caller that wants the button blocked must disable it after fill, not
    // before.
    m_isFollowBtn->setEnabled(true);
    m_portraitImageView->setImageWithURL(QUrl(info.headimgurl),
                                         Image::named(QStringLiteral("别人看他主页默认头像.png"), QSize(40, 40)));
    const QString profit = profitText(info.earn_rate);
    m_totalProfitLB->setText(profit);
    // The tag follows its text: a measured width of 80 gives a tag 90 wide, and the centred text
    // keeps about 5 on each side.
    const int tagWidth = int(Utils::widthForText(profit, 13, Fonts::system(12))) + 10;
    m_totalProfitLB->setGeometry(65, 34, tagWidth, 16);
    const QString image = RelationCode::imageName(info.is_follow);
    // A relation without a picture gets an empty pixmap, which leaves no earlier user's picture
    // behind.
    m_isFollowBtn->setBackgroundImage(image.isEmpty() ? QPixmap()
                                                      : Image::named(image, QSize(FollowWidth, FollowHeight)));
    // The picture shows the relation in words.
    m_isFollowBtn->setAccessibleName(RelationCode::spokenName(image));
}

void FancersTableViewCell::resizeEvent(QResizeEvent *event) {
    BaseCell::resizeEvent(event);
    // At a width of 375 the name is 375 - 65 - 64 - 25 = 221 wide and ends at 286, and the button
    // starts at 296, so a long name stays 10 clear of it.
    m_fundNameLB->setGeometry(65, 10, width() - 65 - FollowWidth - 25, 20);
    m_isFollowBtn->setGeometry(width() - 15 - FollowWidth, (height() - FollowHeight) / 2, FollowWidth, FollowHeight);
}
