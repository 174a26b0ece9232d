/*
 * Shows a feed whose title, text and picture may each be absent, so the row's height depends on
 * its data. A single function, layoutFor, turns a feed into rectangles and a total height;
 * heightForFeed reads the height from it and setFeed applies the rectangles, which keeps the
 * table's row height and the drawn contents in step. The buttons share one handler and are told
 * apart by their tags, while taps on links in the text leave through the linkTapped signal.
 */
#include "home/Index3TableViewCellL0_x.h"

#include "core/net/ReplyCodes.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/SepratorLines.h"
#include "platform/Button.h"
#include "platform/HyperlinkLabel.h"
#include "platform/Image.h"
#include "platform/ImageView.h"

#include <cmath>

namespace {

constexpr int TextWidth = CellKit::ScreenWidth - 30;
constexpr int HeadHeight = 58;
constexpr int TitleHeight = 24;
constexpr int BarHeight = 36;
constexpr int DefaultPictureSide = 100;
constexpr int ContentFont = 15;

QString text(const QVariantMap &feed, const char *key) {
    return Utils::getNotNilString(feed.value(QLatin1String(key)));
}

// The rectangles of a feed, in row coordinates. A title or picture that is absent keeps its null
// rectangle and takes no space.
struct FeedLayout {
    QRect title;
    QRect content;
    QRect picture;
    int contentBottomConstant = 5;
    int height = 0;
};

// Sizes the picture from the dimensions in the feed. Missing or zero ones read as 0 and give the
// default square. A picture is scaled down but not enlarged: with a text width of 345, one of 690
// x 300 becomes 345 x 150, while one of 200 x 300 stays as it is. Height has no limit of its own.
QSize pictureSize(const QVariantMap &feed) {
    const qreal w = feed.value(QStringLiteral("iconWidth")).toReal();
    const qreal h = feed.value(QStringLiteral("iconHeight")).toReal();
    if (w <= 0 || h <= 0)
        return QSize(DefaultPictureSide, DefaultPictureSide);
    // A wide picture keeps its shape within the text width.
    const qreal scale = qMin(1.0, TextWidth / w);
    return QSize(int(w * scale), int(h * scale));
}

// Measures the text that attributedString returns, not the raw content, because that is what
// setFeed puts in the label. The links and ranges are by-products with no use here.
int contentHeight(const QString &content) {
    if (content.isEmpty())
        return 0;
    QStringList links;
    QList<TextRange> ranges;
    const AttributedString styled =
        Utils::attributedString(&links, &ranges, content, QColor(0x333333), Fonts::system(ContentFont), 5);
    return int(std::ceil(Utils::heightForText(styled.text(), TextWidth, Fonts::system(ContentFont))));
}

// Walks down the row, with y as the top of the next part. A title, text 21 high and a picture of
// 100 give: title at 58, text at 58 + 28 = 86, its end at 107, picture at 107 + 5 + 5 = 117, its
// end at 217, and a height of 217 + 8 + 36 = 261.
FeedLayout layoutFor(const QVariantMap &feed) {
    FeedLayout layout;
    const QString title = text(feed, "title");
    const QString content = text(feed, "content");
    int y = HeadHeight;
    if (!title.isEmpty()) {
        layout.title = QRect(15, y, TextWidth, TitleHeight);
        y += TitleHeight + 4;
    }
    const int textHeight = contentHeight(content);
    layout.content = QRect(15, y, TextWidth, textHeight);
    y += textHeight;
    if (!text(feed, "index_img_min").isEmpty()) {
        // With a title but no text, the -5 cancels the fixed 5 below, so the picture follows the
        // title's own gap of 4 directly. With neither, the 0 leaves 5 under the head.
        layout.contentBottomConstant = title.isEmpty() && content.isEmpty() ? 0 : (content.isEmpty() ? -5 : 5);
        y += layout.contentBottomConstant + 5;
        layout.picture = QRect(QPoint(15, y), pictureSize(feed));
        y += layout.picture.height();
    }
    layout.height = y + 8 + BarHeight;
    return layout;
}

} // namespace

Index3TableViewCellL0_x::Index3TableViewCellL0_x(QWidget *parent)
    : BaseCell(QStringLiteral("Index3TableViewCellL0_x"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    potraitImageView = new ImageView(this);
    potraitImageView->setGeometry(15, 12, 36, 36);
    potraitImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    potraitImageView->setCornerRadius(18);
    userNameLB = CellKit::label(this, QRect(60, 12, 220, 18), 14);
    userNameLB->setStyleSheet(QStringLiteral("color: #4a91d3;"));
    timeLB = CellKit::label(this, QRect(60, 32, 220, 16), 11);
    timeLB->setStyleSheet(QStringLiteral("color: #999999;"));
    authorBtn = new Button(this);
    authorBtn->setTag(AuthorTag);
    // Lies over the portrait and the start of the name and time. Being created after them, it is
    // stacked on top and takes their taps.
    authorBtn->setGeometry(15, 12, 200, 36);

    titleLabel = CellKit::label(this, QRect(), 16);
    titleLabel->setFont(Fonts::boldSystem(16));
    titleLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    contentLabel = new HyperlinkLabel(this);
    contentLabel->setFont(Fonts::system(ContentFont));
    contentLabel->setStyleSheet(QStringLiteral("color: #333333; background: transparent;"));
    connect(contentLabel, &HyperlinkLabel::linkTapped, this, &Index3TableViewCellL0_x::linkTapped);
    contentImageView = new Button(this);
    contentImageView->setAccessibleName(QStringLiteral("图片"));

    praiseBtn = new Button(this);
    praiseBtn->setTag(PraiseTag);
    praiseImageView = new ImageView(praiseBtn);
    praiseImageView->setGeometry(0, 10, 16, 16);
    // Lets a press on the icon go to the button under it instead of stopping at the child widget.
    praiseImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    praiseNum = CellKit::label(praiseBtn, QRect(20, 0, 40, BarHeight), 12);
    praiseNum->setStyleSheet(QStringLiteral("color: #999999;"));
    commentBtn = new Button(this);
    commentBtn->setTag(CommentTag);
    auto *commentIcon = new ImageView(commentBtn);
    commentIcon->setGeometry(0, 10, 16, 16);
    commentIcon->setImage(Image::named(QStringLiteral("评论"), QSize(16, 16)));
    commentIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    messageNumLB = CellKit::label(commentBtn, QRect(20, 0, 40, BarHeight), 12);
    messageNumLB->setStyleSheet(QStringLiteral("color: #999999;"));

    m_bottomLine = CellKit::hline(this, 0);
    // The lambda captures the loop's pointer by value, so each connection passes on its own
    // button.
    for (Button *button : {authorBtn, praiseBtn, commentBtn, contentImageView})
        connect(button, &Button::clicked, this, [this, button] { btnAction(button); });
}

// Text that is not a number converts to 0, so a missing count shows the zero text as well. "99" is
// shown as it is and "100" becomes "99+".
QString Index3TableViewCellL0_x::countText(const QString &count, const QString &zeroText) {
    const int value = count.toInt();
    if (value == 0)
        return zeroText;
    return value < 100 ? count : QStringLiteral("99+");
}

// Static, so a row's height can be worked out before any cell exists for it.
int Index3TableViewCellL0_x::heightForFeed(const QVariantMap &feed) {
    return layoutFor(feed).height;
}

// Sets texts, visibility and geometry on every call, including the parts a feed lacks, so a cell
// that showed another feed before does not keep its title or layout. For the picture button it
// sets place, tag and visibility, not the image.
void Index3TableViewCellL0_x::setFeed(const QVariantMap &feed, int row) {
    const FeedLayout layout = layoutFor(feed);
    potraitImageView->setImageWithURL(QUrl(text(feed, "headimgurl")), Image::named(QStringLiteral("缺省图片")));
    userNameLB->setText(text(feed, "nickname"));
    timeLB->setText(Utils::formatTimeOfYear(text(feed, "create_time").toLongLong()));
    messageNumLB->setText(countText(text(feed, "comment_cnt"), QStringLiteral("评论")));
    praiseNum->setText(countText(text(feed, "praise_cnt"), QStringLiteral("赞")));
    // A screen reader hears each action with its count, a zero as 0.
    praiseBtn->setTick(QStringLiteral("点赞 ") + countText(text(feed, "praise_cnt"), QStringLiteral("0")));
    praiseBtn->setSelected(ReplyCodes::isSet(text(feed, "is_praise")));
    commentBtn->setAccessibleName(QStringLiteral("评论 ") + countText(text(feed, "comment_cnt"), QStringLiteral("0")));
    praiseImageView->setImage(Image::named(ReplyCodes::isSet(text(feed, "is_praise"))
                                               ? QStringLiteral("动态详情下方点赞-2.png")
                                               : QStringLiteral("点赞-灰色.png"),
                                           QSize(16, 16)));

    const QString title = text(feed, "title");
    titleLabel->setVisible(!title.isEmpty());
    titleLabel->setText(title);
    titleLabel->setGeometry(layout.title);

    QStringList links;
    QList<TextRange> ranges;
    const AttributedString styled = Utils::attributedString(&links, &ranges, text(feed, "content"), QColor(0x333333),
                                                            Fonts::system(ContentFont), 5);
    QList<HyperlinkLabel::Link> hyperlinks;
    // The two lists run in parallel, link i belonging to range i. Stopping at the shorter one
    // keeps the index valid if their lengths differ.
    for (int i = 0; i < links.size() && i < ranges.size(); ++i)
        hyperlinks.append({ranges.at(i).location, ranges.at(i).length, links.at(i)});
    contentLabel->setText(styled.text(), hyperlinks, QColor(0x4a91d3));
    contentLabel->setGeometry(layout.content);

    m_contentBottomConstant = layout.contentBottomConstant;
    const QString thumbnail = text(feed, "index_img_min");
    contentImageView->setVisible(!thumbnail.isEmpty());
    // The base keeps picture tags clear of the action tags 0 to 2: row 0 is tagged 10 and row 3 is
    // tagged 13, so the row is the tag less the base.
    contentImageView->setTag(row + PictureTagBase);
    contentImageView->setGeometry(layout.picture);

    // The bar is placed from the bottom edge, leaving the 8 that layoutFor added above it. The
    // buttons are 60 wide with 10 between them, praise to the left of comment.
    const int barTop = layout.height - BarHeight;
    commentBtn->setGeometry(CellKit::ScreenWidth - 15 - 60, barTop, 60, BarHeight);
    praiseBtn->setGeometry(CellKit::ScreenWidth - 15 - 130, barTop, 60, BarHeight);
    m_bottomLine->setGeometry(0, layout.height - 1, CellKit::ScreenWidth, 1);
}
