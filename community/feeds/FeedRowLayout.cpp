/*
 * Measures one feed item at a given width and places its elements from top to bottom. make()
 * carries a running y down the row: each element that is present takes its rectangle there and
 * moves y past itself plus the spacing, and an absent one takes no room. A quoted item goes
 * through the same steps inside an inset box, and the footer follows whatever came last.
 * contentKey() has to cover the item fields make() reads, because a cached layout is found again
 * by that key alone.
 */
#include "community/feeds/FeedRowLayout.h"

#include "community/feeds/FeedTextLabel.h"
#include "core/net/ReplyCodes.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "platform/Fonts.h"

#include <cmath>

namespace {

constexpr qreal Spacing = 8;
constexpr qreal QuotePadding = 10;

bool present(const QString &text) {
    return !text.isEmpty();
}

// The height is capped at 2 * (pixelSize + 8): 48 for the 16-pixel title and 44 for the 14-pixel
// quoted one.
QRectF titleBox(const QString &title, qreal x, qreal y, qreal width, int pixelSize) {
    const qreal height = std::ceil(Utils::heightForText(title, width, Fonts::boldSystem(pixelSize)));
    return {x, y, width, qMin<qreal>(height, 2 * (pixelSize + 8))};
}

// Without a stored size the picture is a 100 by 100 square. At an available width of 345, a 690 by
// 300 picture is scaled by 0.5 to 345 by 150; a narrower one keeps its size.
QRectF pictureBox(const DynameicModel &item, qreal x, qreal y, qreal width) {
    if (item.iconWidth <= 0)
        return {x, y, FeedRowLayout::DefaultPicture, FeedRowLayout::DefaultPicture};
    // Wider than the row: scaled down to fit, keeping its shape.
    const qreal scale = item.iconWidth > width ? width / item.iconWidth : 1;
    return {x, y, std::floor(item.iconWidth * scale), std::floor(item.iconHeight * scale)};
}

FeedRowLayout::Text text(const QString &content) {
    FeedRowLayout::Text result;
    result.text = FeedTextLabel::feedText(content, &result.links, &result.ranges);
    return result;
}

} // namespace

// Text that is empty or not a whole number parses as 0 and so shows zeroText. "99" is shown as it
// came, "100" as "99+".
QString FeedRowLayout::countText(const QString &count, const QString &zeroText) {
    const int value = count.toInt();
    if (value <= 0)
        return zeroText;
    return value < 100 ? count : QStringLiteral("99+");
}

QString FeedRowLayout::timeText(const QString &createTime) {
    return Utils::formatTimeOfYear(createTime.toLongLong());
}

// A field newly read by make() must be added here, or rows keep a layout made from its old value.
// The separator keeps neighbouring fields apart, so "ab" with "c" and "a" with "bc" give different
// keys, and "q" tells a quoted item with blank fields from none at all.
QString FeedRowLayout::contentKey(const DynameicModel &item, qreal width) {
    const DynameicModel old = item.quoted();
    return QStringList{item.fid,
                       item.title,
                       item.content,
                       item.index_img_min,
                       item.comment_cnt,
                       item.praise_cnt,
                       item.is_praise,
                       item.create_time,
                       QString::number(item.iconWidth),
                       QString::number(item.iconHeight),
                       item.hasOld() ? QStringLiteral("q") : QString(),
                       old.nickname,
                       old.title,
                       old.content,
                       old.index_img_min,
                       QString::number(old.iconWidth),
                       QString::number(old.iconHeight),
                       QString::number(width)}
        .join(QChar(0x1f));
}

// At width 375 the inner width is 345. An item with only a title 24 high has it from 58 to 82, the
// footer from 90 to 130 and a height of 140; with no elements at all the height is 58 + 40 + 10 =
// 108.
FeedRowLayout FeedRowLayout::make(const DynameicModel &item, qreal width, bool nicknamePrefix) {
    FeedRowLayout layout;
    layout.timeLabel = timeText(item.create_time);
    layout.commentLabel = countText(item.comment_cnt, QStringLiteral("评论"));
    layout.praiseLabel = countText(item.praise_cnt, QStringLiteral("赞"));
    layout.commentName = QStringLiteral("评论 ") + countText(item.comment_cnt, QStringLiteral("0"));
    layout.praiseName = QStringLiteral("点赞 ") + countText(item.praise_cnt, QStringLiteral("0"));
    layout.praised = ReplyCodes::isSet(item.is_praise);

    const qreal inner = width - 2 * Margin;
    qreal y = HeadHeight;
    if (present(item.title)) {
        layout.title = item.title;
        layout.titleRect = titleBox(item.title, Margin, y, inner, 16);
        y = layout.titleRect.bottom() + Spacing;
    }
    // Content of nothing but white space takes no room; other content is laid out untrimmed.
    if (present(item.content.trimmed())) {
        layout.content = text(item.content);
        layout.contentRect = {Margin, y, inner, FeedTextLabel::fittingHeight(layout.content.text, inner)};
        y = layout.contentRect.bottom() + Spacing;
    }
    if (present(item.index_img_min)) {
        layout.picture = item.index_img_min;
        layout.pictureRect = pictureBox(item, Margin, y, inner);
        y = layout.pictureRect.bottom() + Spacing;
    }

    if (item.hasOld()) {
        const DynameicModel old = item.quoted();
        layout.hasQuote = true;
        const qreal boxInner = inner - 2 * QuotePadding;
        const qreal left = Margin + QuotePadding;
        const qreal top = y;
        qreal quoteY = top + QuotePadding;
        if (present(old.title)) {
            layout.quoteTitle = OutsideText::join(QStringLiteral("%1:%2"), old.nickname, old.title);
            layout.quoteTitleRect = titleBox(layout.quoteTitle, left, quoteY, boxInner, 14);
            quoteY = layout.quoteTitleRect.bottom() + Spacing;
        }
        if (present(old.content)) {
            // The nickname goes before the content only when there is no quoted title, since the
            // title line already begins with it.
            const QString shown = nicknamePrefix && !present(old.title)
                                      ? OutsideText::join(QStringLiteral("%1:%2"), old.nickname, old.content)
                                      : old.content;
            layout.quoteContent = text(shown);
            layout.quoteContentRect = {left, quoteY, boxInner,
                                       FeedTextLabel::fittingHeight(layout.quoteContent.text, boxInner)};
            quoteY = layout.quoteContentRect.bottom() + Spacing;
        }
        if (present(old.index_img_min)) {
            layout.quotePicture = old.index_img_min;
            layout.quotePictureRect = pictureBox(old, left, quoteY, boxInner);
            quoteY = layout.quotePictureRect.bottom() + Spacing;
        }
        // quoteY already includes the spacing after the last element, so that is taken off and the
        // bottom padding added. With top at 100 and one text 40 high, quoteY ends at 158 and the
        // box is 60 high: 10 + 40 + 10.
        layout.quoteRect = {Margin, top, inner, quoteY - Spacing + QuotePadding - top};
        y = layout.quoteRect.bottom() + Spacing;
    }
    layout.footerRect = {0, y, width, FooterHeight};
    layout.height = layout.footerRect.bottom() + GapHeight;
    return layout;
}
