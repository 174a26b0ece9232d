/*
 * Draws one expert with the follow button, two profit tags and a panel for the latest trade. Taps
 * on the avatar and the follow button go out through btnAction with the button's tag, while a tap
 * on the panel is sent as the orderTouched signal. The constructor builds the children, fill sets
 * the texts, pictures and tag widths from one expert, and resizeEvent lays out the panel and what
 * depends on the cell's width.
 */
#include "community/relations/FundIntelegentTableViewCell.h"

#include "community/CommunitySession.h"
#include "community/details/DynaicOrderView.h"
#include "community/models/FundIntelegent.h"
#include "community/relations/RelationCode.h"
#include "core/net/ReplyCodes.h"
#include "core/toolbox/FigureText.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"

#include <QStringList>
#include <QUrl>

namespace {

OrangeLabel *tag(QWidget *parent) {
    auto *label = new OrangeLabel(parent);
    label->setFont(Fonts::system(12));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #fb9402; background: transparent; border: 0.5px solid #fb9402;"));
    return label;
}

// Sets the text and fits the tag to it. A measured width of 60 gives a tag 70 wide; 200 is the
// limit passed to the measuring call.
void sizeTag(OrangeLabel *label, const QString &text, int x, int y) {
    label->setText(text);
    label->setGeometry(x, y, int(Utils::calulateWidthForString(text, 12, 200)) + 10, 18);
}

} // namespace

// The fund name, mark, amount and time are children of m_fundView, so it must stay declared before
// them in the class: members are initialised in the order of declaration, not in the order of this
// list.
FundIntelegentTableViewCell::FundIntelegentTableViewCell(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_portraitImageView(new ImageView(this))
    , m_userButton(new Button(this))
    , m_intelegentNameLabel(new BlackLabel(this))
    , m_isFollowBtn(new Button(this))
    , m_allProfitLB(tag(this))
    , m_monthProfitLabel(tag(this))
    , m_fundView(new Button(this))
    , m_fundNameLB(new BlackLabel(m_fundView))
    , m_saleOrBuyImageView(new ImageView(m_fundView))
    , m_amountLB(new Label(m_fundView))
    , m_timeLB(new GrayLabel(m_fundView)) {
    setSeparatorVisible(false);
    m_userButton->setTag(UserTag);
    m_isFollowBtn->setTag(FollowTag);
    for (Button *button : {m_userButton, m_isFollowBtn})
        connect(button, &QAbstractButton::clicked, this, [this, button] { btnAction(button); });
    m_intelegentNameLabel->setFont(Fonts::system(16));
    m_fundNameLB->setFont(Fonts::system(14));
    m_amountLB->setFont(Fonts::system(15));
    m_amountLB->setStyleSheet(QStringLiteral("color: #ef443b;"));
    m_timeLB->setFont(Fonts::system(12));
    m_saleOrBuyImageView->setImage(Image::named(QStringLiteral("模拟买入"), QSize(20, 20)));
    // A QColor made from a bare 0xrrggbb number is opaque, as the alpha part is ignored.
    m_fundView->setBackgroundColor(QColor(0xf5f5f5));
    connect(m_fundView, &QAbstractButton::clicked, this, &FundIntelegentTableViewCell::orderTouched);
    // Lets taps on the labels and the mark fall through to the panel button, so the whole area
    // reacts. It reaches only children that exist already, so it has to come after they are
    // created.
    for (QWidget *child : m_fundView->findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_portraitImageView->setGeometry(15, 15, 50, 50);
    m_userButton->setGeometry(15, 15, 50, 50);
    m_intelegentNameLabel->setGeometry(75, 15, 180, 22);
}

QString FundIntelegentTableViewCell::followImage(const QString &code) {
    static const QStringList names{QStringLiteral("+关注.png"), QStringLiteral("√关注.png"),
                                   QStringLiteral("已关注.png"), QStringLiteral("别人看他主页-互相关注.png")};
    // Text that isn't a number parses as 0 and so gets the first picture; "3" gets the last one,
    // while "4" and "-1" get an empty name.
    const int value = code.toInt();
    return value >= 0 && value < names.size() ? names.at(value) : QString();
}

void FundIntelegentTableViewCell::fill(const FundIntelegent &expert) {
    m_portraitImageView->setImageWithURL(QUrl(expert.headimgurl),
                                         Image::named(QStringLiteral("基金达人以及其他默认头像"), QSize(50, 50)));
    m_intelegentNameLabel->setText(expert.nickname);
    const QString image = followImage(expert.is_follow);
    // An empty name means there is no picture for the relation, and the button's image is cleared.
    m_isFollowBtn->setImage(image.isEmpty() ? QPixmap() : Image::named(image, QSize(64, 27)));
    m_isFollowBtn->setHidden(CommunitySession::isSelf(expert.user_id));
    // The picture shows the relation in words.
    m_isFollowBtn->setAccessibleName(RelationCode::spokenName(image));
    m_userButton->setAccessibleName(expert.nickname + QStringLiteral("的头像"));
    // If last_op holds no LastOpModel this is a default one, whose empty create_date then counts
    // as no trade.
    const LastOpModel last = expert.last_op.value<LastOpModel>();
    // The constructor has set the buy mark, so only a sale needs another picture.
    if (ReplyCodes::as<ReplyCodes::OrderSide>(last.amount_type) == ReplyCodes::OrderSide::Sale)
        m_saleOrBuyImageView->setImage(Image::named(QStringLiteral("模拟卖出.png"), QSize(20, 20)));
    // An expert who has posted no trade has no fund, amount or time to show.
    const bool traded = !last.create_date.isEmpty();
    m_saleOrBuyImageView->setVisible(traded);
    if (traded)
        DynaicOrderView::showFund(m_fundNameLB, last.fund_name, last.fund_code);
    m_timeLB->setText(traded
                          ? Utils::formatTimeInterval(last.create_date.toLongLong(), QStringLiteral("yyyy-MM-dd HH:mm"))
                          : FigureText::Unknown);
    m_amountLB->setText(FigureText::money(last.amount));
    // An expert without a portfolio has no rates: they show "--".
    sizeTag(m_allProfitLB, QStringLiteral("总收益%1").arg(FigureText::percent(expert.total_profit_rate)), 75, 44);
    // Has to run after the total tag is sized, because it starts from that tag's right edge. A
    // total tag 70 wide at 75 has right() = 144, as QRect counts the last pixel inside, so this
    // tag starts at 153 with a gap of 8.
    sizeTag(m_monthProfitLabel, QStringLiteral("月收益%1").arg(FigureText::percent(expert.month_rise_rate)),
            m_allProfitLB->geometry().right() + 9, 44);
}

void FundIntelegentTableViewCell::resizeEvent(QResizeEvent *event) {
    BaseCell::resizeEvent(event);
    m_isFollowBtn->setGeometry(width() - 15 - 64, 20, 64, 27);
    // In a cell 375 wide the panel is 345 wide, so the time starts at 215, clear of the amount,
    // which ends at 188. The panel ends at 80 + 78 = 158.
    m_fundView->setGeometry(15, 80, width() - 30, 78);
    m_saleOrBuyImageView->setGeometry(10, 12, 20, 20);
    m_fundNameLB->setGeometry(38, 10, m_fundView->width() - 48, 24);
    m_amountLB->setGeometry(38, 44, 150, 22);
    m_timeLB->setGeometry(m_fundView->width() - 130, 44, 120, 22);
    m_timeLB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}
