/*
 * Draws the head of a user page: a dark band with avatar, name, motto and buttons, and a white
 * strip below it with the two counts. fill sets the texts and the own-page flag, which resizeEvent
 * and paintEvent both read to choose between the two heights. Presses on the tagged buttons go to
 * the cell's btnAction, while the avatar has its own signal.
 */
#include "community/userpage/AttentionUserTableViewCell.h"

#include "community/models/OtherAccount.h"
#include "community/relations/RelationCode.h"
#include "core/net/ReplyCodes.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"

#include <QPainter>
#include <QUrl>

namespace {

// The tag is what tells the receiver of a press which count was meant.
Button *countButton(QWidget *parent, AttentionUserTableViewCell::Action action) {
    auto *button = new Button(parent);
    button->setTag(int(action));
    button->setFont(Fonts::system(13));
    button->setTitleColor(QColor(0x666666));
    return button;
}

} // namespace

AttentionUserTableViewCell::AttentionUserTableViewCell(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_protraitImageView(new ImageView(this))
    , m_avatarButton(new Button(this))
    , m_userNameLB(new Label(this))
    , m_simpleDescritionLB(new Label(this))
    , m_attentionNum(countButton(this, Action::Posts))
    , m_fanceNumLB(countButton(this, Action::Fans))
    , m_sexIcon(new ImageView(this))
    , m_attenBtn(new Button(this))
    , m_questBtn(new Button(QStringLiteral("提问"), this)) {
    setSeparatorVisible(false);
    m_userNameLB->setFont(Fonts::boldSystem(18));
    m_userNameLB->setStyleSheet(QStringLiteral("color: #ffffff;"));
    // The name and the motto are the users' own words; as plain text, any markup in them is shown
    // as typed and not interpreted.
    m_userNameLB->setTextFormat(Qt::PlainText);
    m_simpleDescritionLB->setFont(Fonts::system(13));
    m_simpleDescritionLB->setStyleSheet(QStringLiteral("color: #e8eef5;"));
    m_simpleDescritionLB->setTextFormat(Qt::PlainText);
    m_simpleDescritionLB->setAlignment(Qt::AlignCenter);
    m_attenBtn->setTag(int(Action::Follow));
    m_questBtn->setTag(int(Action::Ask));
    m_questBtn->setFont(Fonts::system(13));
    m_questBtn->setTitleColor(QColor(0x53a3ed));
    m_questBtn->setBackgroundColor(Qt::white);
    m_questBtn->setBorder(1, QColor(0x53a3ed));
    m_questBtn->setCornerRadius(4);
    // The avatar button is left out of this list: it carries no tag and reports through
    // avatarTapped.
    for (Button *button : {m_attentionNum, m_fanceNumLB, m_attenBtn, m_questBtn})
        connect(button, &QAbstractButton::clicked, this, [this, button] { btnAction(button); });
    connect(m_avatarButton, &QAbstractButton::clicked, this, &AttentionUserTableViewCell::avatarTapped);
}

QString AttentionUserTableViewCell::matchRightTitleInt(const QString &isFollow) {
    // Text that is no number reads as 0 and so gets the follow picture, as an empty relation does.
    const int relation = isFollow.toInt();
    if (relation < 2)
        return QStringLiteral("别人看他主页+关注");
    if (relation == 2)
        return QStringLiteral("别人看他主页-已关注");
    if (relation == 3)
        return QStringLiteral("别人看他主页-互相关注");
    return {};
}

void AttentionUserTableViewCell::fill(const OtherAccount &account, bool ownPage) {
    // Set before the layout at the end of fill, which places the buttons and the counts by it.
    m_ownPage = ownPage;
    m_protraitImageView->setImageWithURL(QUrl(account.headimgurl),
                                         Image::named(QStringLiteral("别人看他主页默认头像.png"), {64, 64}));
    m_userNameLB->setText(account.nickname);
    m_avatarButton->setAccessibleName(account.nickname + QStringLiteral("的头像"));
    m_simpleDescritionLB->setText(account.person_sign);
    m_attentionNum->setText(QStringLiteral("动态 %1").arg(account.publicCnt));
    m_fanceNumLB->setText(QStringLiteral("粉丝 %1").arg(account.fansCnt));
    const auto sex = ReplyCodes::as<ReplyCodes::Sex>(account.sex);
    // A value that is neither sex leaves the name empty, and the icon is hidden.
    const QString sexIcon = sex == ReplyCodes::Sex::Female ? QStringLiteral("女-icon.png")
                            : sex == ReplyCodes::Sex::Male ? QStringLiteral("男-icon.png")
                                                           : QString();
    m_sexIcon->setVisible(!sexIcon.isEmpty());
    if (!sexIcon.isEmpty())
        m_sexIcon->setImage(Image::named(sexIcon, {16, 16}));
    m_questBtn->setVisible(!ownPage);
    m_attenBtn->setVisible(!ownPage);
    const QString follow = matchRightTitleInt(account.is_follow);
    // A relation without a picture sets an empty pixmap, so a picture from an earlier fill does
    // not stay.
    m_attenBtn->setBackgroundImage(follow.isEmpty() ? QPixmap() : Image::named(follow, {80, 28}));
    // The picture shows the relation in words.
    m_attenBtn->setAccessibleName(RelationCode::spokenName(follow));
    // The name's width and the own-page flag may have changed while the size has not, so no resize
    // event would come. The handler ignores its argument, and null will do.
    resizeEvent(nullptr);
}

void AttentionUserTableViewCell::resizeEvent(QResizeEvent *) {
    const int w = width();
    m_protraitImageView->setGeometry(w / 2 - 32, 16, 64, 64);
    // The button covers the avatar exactly; made after the picture, it lies above it and gets the
    // taps.
    m_avatarButton->setGeometry(m_protraitImageView->geometry());
    // The name is as wide as its text, up to 315 in a row of 375, so that the sex icon can stand
    // right behind it.
    const int nameWidth = qMin(w - 60, m_userNameLB->fontMetrics().horizontalAdvance(m_userNameLB->text()) + 2);
    m_userNameLB->setGeometry((w - nameWidth) / 2, 84, nameWidth, 24);
    m_sexIcon->setGeometry(m_userNameLB->geometry().right() + 6, 88, 16, 16);
    m_simpleDescritionLB->setGeometry(15, 108, w - 30, 18);
    // The two buttons stay on the dark band, clear of the posts and fans strip below it.
    if (!m_ownPage) {
        // The buttons are 80 wide with 16 between them around the middle. They end at 158, and the
        // band of another user's page ends at 160.
        m_questBtn->setGeometry(w / 2 - 88, 130, 80, 28);
        m_attenBtn->setGeometry(w / 2 + 8, 130, 80, 28);
    }
    // On the own page this is 144, so the counts run from 132 to 160; on another's it is 174, and
    // they run from 162 to 190. Both end at the row's lower edge.
    const int countsTop = int(m_ownPage ? OwnHeight : OtherHeight) - 14 - 2;
    m_attentionNum->setGeometry(0, countsTop - 12, w / 2, 28);
    m_fanceNumLB->setGeometry(w / 2, countsTop - 12, w / 2, 28);
}

void AttentionUserTableViewCell::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The strip takes the last 30 of the row, so the band ends at 130 on the own page and at 160
    // on another's.
    const qreal band = (m_ownPage ? OwnHeight : OtherHeight) - 30;
    painter.fillRect(QRectF(0, 0, width(), band), QColor(0x2b3a4e));
    painter.fillRect(QRectF(0, band, width(), height() - band), Qt::white);
    painter.fillRect(QRectF(width() / 2.0, band + 8, 0.5, 14), QColor(0xdedede));
}
