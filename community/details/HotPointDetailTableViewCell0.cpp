/*
 * Draws a post or a comment at fixed positions. The cell must have its final width before fillPost
 * or fillComment runs, because both measure through HotPointDetailLayout and place title and text
 * at once; a later resize moves just the two count controls. The fills show labels but do not hide
 * them again, so they expect a fresh cell. Button taps go through btnAction and are told apart by
 * tag, while links and the order card leave as signals.
 */
#include "community/details/HotPointDetailTableViewCell0.h"

#include "community/details/DynaicOrderView.h"
#include "community/details/HotPointDetailLayout.h"
#include "community/feeds/FeedRowLayout.h"
#include "community/feeds/FeedTextLabel.h"
#include "community/models/DynameicModel.h"
#include "core/net/ReplyCodes.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"

#include <QUrl>
#include <QtMath>

namespace {

constexpr int ContainerWidth = 56;

// Gives the icon, count and button their parent, as the constructor makes them without one. The
// button covers the whole container and is raised, so a tap on the icon or the number reaches it.
QWidget *countControl(QWidget *parent, ImageView *icon, GrayLabel *count, Button *button) {
    auto *container = new QWidget(parent);
    icon->setParent(container);
    count->setParent(container);
    button->setParent(container);
    icon->setGeometry(0, 2, 16, 16);
    count->setGeometry(20, 0, ContainerWidth - 20, 20);
    count->setFont(Fonts::system(13));
    button->setGeometry(0, 0, ContainerWidth, 20);
    button->raise();
    return container;
}

} // namespace

HotPointDetailTableViewCell0::HotPointDetailTableViewCell0(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_potraitImageView(new ImageView(this))
    , m_headButton(new Button(this))
    , m_userNameLB(new BlackLabel(this))
    , m_timeLB(new GrayLabel(this))
    , m_praiseImageView(new ImageView)
    , m_praiseNum(new GrayLabel)
    , m_praiseButton(new Button)
    , m_MessageImageView(new ImageView)
    , m_messageNumLB(new GrayLabel)
    , m_commentButton(new Button)
    , m_titleLabel(new Label(this))
    , m_textLabel(new FeedTextLabel(this)) {
    setSeparatorInset(0);
    m_praseContainer = countControl(this, m_praiseImageView, m_praiseNum, m_praiseButton);
    m_messageContainer = countControl(this, m_MessageImageView, m_messageNumLB, m_commentButton);
    m_MessageImageView->setImage(Image::named(QStringLiteral("动态-评论"), QSize(16, 16)));
    // The screen switches on these tags to tell praise, reply and avatar apart.
    m_praiseButton->setTag(PraiseTag);
    m_commentButton->setTag(CommentTag);
    m_headButton->setTag(HeadTag);
    for (Button *button : {m_praiseButton, m_commentButton, m_headButton})
        connect(button, &QAbstractButton::clicked, this, [this, button] { btnAction(button); });
    connect(m_textLabel, &FeedTextLabel::linkTapped, this, &HotPointDetailTableViewCell0::linkTapped);
    m_userNameLB->setFont(Fonts::system(15));
    m_timeLB->setFont(Fonts::system(12));
    m_titleLabel->setFont(Fonts::boldSystem(18));
    m_titleLabel->setStyleSheet(QStringLiteral("color: #333333; background: transparent;"));
    m_titleLabel->setWordWrap(true);
    // The title is text from the feed; as plain text, characters that look like markup are shown
    // as typed, where a label would otherwise guess the format.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignJustify | Qt::AlignTop);
    // Both labels stay hidden until a fill has something to put in them.
    m_titleLabel->hide();
    m_textLabel->hide();
    m_potraitImageView->setGeometry(15, 12, 36, 36);
    m_headButton->setGeometry(15, 12, 36, 36);
    m_userNameLB->setGeometry(60, 12, 200, 20);
    m_timeLB->setGeometry(60, 32, 200, 16);
}

void HotPointDetailTableViewCell0::fillHead(const DynameicModel &item) {
    m_potraitImageView->setImageWithURL(QUrl(item.headimgurl),
                                        Image::named(QStringLiteral("基金达人以及其他默认头像"), QSize(36, 36)));
    m_userNameLB->setText(item.nickname);
    m_headButton->setAccessibleName(item.nickname + QStringLiteral("的头像"));
    m_timeLB->setText(FeedRowLayout::timeText(item.create_time));
}

// With a gap of 10, an empty title answers 48 + 10 = 58, and a title 22 high answers 48 + 5 + 22 +
// 10 = 85. The label height is rounded up so that its last line is not cut.
qreal HotPointDetailTableViewCell0::placeTitle(const QString &title, qreal gap) {
    qreal top = HotPointDetailLayout::HeadBottom;
    if (!title.isEmpty()) {
        const qreal width = this->width() - 30;
        const qreal height = HotPointDetailLayout::titleHeight(title, width);
        m_titleLabel->setText(title);
        m_titleLabel->setGeometry(15, int(top + 5), int(width), qCeil(height));
        m_titleLabel->show();
        top += 5 + height;
    }
    return top + gap;
}

void HotPointDetailTableViewCell0::fillPost(const DynameicModel &post) {
    fillHead(post);
    // The post is praised and answered from the screen's bottom bar, so the controls in the row
    // are for comments only.
    m_praseContainer->hide();
    m_messageContainer->hide();
    QStringList links;
    QList<TextRange> ranges;
    const AttributedString text = HotPointDetailLayout::postText(post, &links, &ranges);
    const qreal width = this->width() - 30;
    const qreal top = placeTitle(post.title, 10);
    // The same width as in postHeight. An empty text measures 0, so whatever follows moves up to
    // where the text would begin.
    const qreal height = HotPointDetailLayout::textHeight(text, width);
    if (!text.text().isEmpty()) {
        m_textLabel->setText(text, links, ranges);
        m_textLabel->setGeometry(15, int(top), int(width), qCeil(height));
        m_textLabel->show();
    }
    if (ReplyCodes::as<ReplyCodes::PostType>(post.type) == ReplyCodes::PostType::Trade) {
        // The card sits 8 below the text: text at 58 with a height of 20 puts it at 86. If
        // order_info holds no order, value() yields a default one and the card is filled from
        // that.
        m_orderView = new DynaicOrderView(this);
        m_orderView->fill(post.order_info.value<DynameicOrder>());
        m_orderView->setGeometry(15, int(top + height + 8), int(width), DynaicOrderView::CardHeight);
        m_orderView->show();
        connect(m_orderView, &DynaicOrderView::tapped, this, &HotPointDetailTableViewCell0::orderTapped);
    }
}

void HotPointDetailTableViewCell0::fillComment(const DynameicModel &comment) {
    fillHead(comment);
    // A count of zero, or one that is not a plain integer, reads as 0 and is replaced by the
    // caption: "12" stays "12", while "0" or an empty string shows the word. The button
    // descriptions below keep the number even when it is 0.
    m_messageNumLB->setText(comment.comment_cnt.toInt() != 0 ? comment.comment_cnt : QStringLiteral("评论"));
    m_praiseNum->setText(comment.praise_cnt.toInt() != 0 ? comment.praise_cnt : QStringLiteral("赞"));
    m_praiseButton->setTick(QStringLiteral("点赞 ") + QString::number(comment.praise_cnt.toInt()));
    m_praiseButton->setSelected(ReplyCodes::isSet(comment.is_praise));
    m_commentButton->setAccessibleName(QStringLiteral("评论 ") + QString::number(comment.comment_cnt.toInt()));
    m_praiseImageView->setImage(Image::named(ReplyCodes::isSet(comment.is_praise)
                                                 ? QStringLiteral("动态详情下方点赞-2.png")
                                                 : QStringLiteral("点赞-灰色.png"),
                                             QSize(16, 16)));
    QStringList links;
    QList<TextRange> ranges;
    const AttributedString text = HotPointDetailLayout::commentText(comment, &links, &ranges);
    // The text is indented to 65, clear of the avatar, and ends 15 before the right edge;
    // commentHeight subtracts the same 80.
    const qreal width = this->width() - 80;
    const qreal top = placeTitle(comment.title, 7);
    if (!comment.content.isEmpty()) {
        m_textLabel->setText(text, links, ranges);
        m_textLabel->setGeometry(65, int(top), int(width), qCeil(HotPointDetailLayout::textHeight(text, width)));
        m_textLabel->show();
    }
}

void HotPointDetailTableViewCell0::resizeEvent(QResizeEvent *event) {
    BaseCell::resizeEvent(event);
    // Both controls hang from the right edge, 6 apart: at a width of 375 the reply control starts
    // at 304 and the praise control at 242.
    m_messageContainer->setGeometry(width() - 15 - ContainerWidth, 14, ContainerWidth, 20);
    m_praseContainer->setGeometry(width() - 15 - 2 * ContainerWidth - 6, 14, ContainerWidth, 20);
}
