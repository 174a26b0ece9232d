/*
 * Builds the texts of posts, comments and replies and derives the row heights from those same
 * texts, so a row's height and what its cell draws stay in step. It keeps no state; the widths and
 * margins subtracted here have to match the geometry set in the cells.
 */
#include "community/details/HotPointDetailLayout.h"

#include "core/net/ReplyCodes.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "platform/Fonts.h"

namespace {

// Measuring callers pass null for links and ranges; the local lists then take the output, which is
// dropped.
AttributedString richText(const QString &text, const QString &colour, int size, QStringList *links,
                          QList<TextRange> *ranges) {
    QStringList unusedLinks;
    QList<TextRange> unusedRanges;
    return Utils::attributedString(links ? links : &unusedLinks, ranges ? ranges : &unusedRanges, text,
                                   Utils::getHexColor(colour), Fonts::system(size), 5);
}

} // namespace

AttributedString HotPointDetailLayout::postText(const DynameicModel &post, QStringList *links,
                                                QList<TextRange> *ranges) {
    QString text = post.content;
    if (ReplyCodes::as<ReplyCodes::PostType>(post.type) == ReplyCodes::PostType::Trade) {
        // A trade notice is worded from its order alone, and its content is not used.
        const DynameicOrder order = post.order_info.value<DynameicOrder>();
        text = OutsideText::join(ReplyCodes::as<ReplyCodes::OrderSide>(order.amount_type) == ReplyCodes::OrderSide::Buy
                                     ? QStringLiteral("刚刚买入了 %1")
                                     : QStringLiteral("刚刚卖出了 %1"),
                                 order.fund_name);
    }
    return richText(text, QStringLiteral("333333"), 15, links, ranges);
}

AttributedString HotPointDetailLayout::commentText(const DynameicModel &comment, QStringList *links,
                                                   QList<TextRange> *ranges) {
    return richText(comment.content, QStringLiteral("333333"), 15, links, ranges);
}

AttributedString HotPointDetailLayout::replyText(const DynameicModel &reply, QStringList *links,
                                                 QList<TextRange> *ranges) {
    return richText(OutsideText::join(QStringLiteral("%1:%2"), reply.nickname, reply.content), QStringLiteral("666666"),
                    14, links, ranges);
}

qreal HotPointDetailLayout::titleHeight(const QString &title, qreal width) {
    return title.isEmpty() ? 0 : Utils::heightForText(title, width, Fonts::boldSystem(18));
}

qreal HotPointDetailLayout::textHeight(const AttributedString &text, qreal width) {
    return text.text().isEmpty() ? 0 : Utils::caleTextSize(text, width).height();
}

// A trade row gets a fixed 90 for sentence and card, so without a title it is 160 high. In a plain
// post without a title the cell starts the text at 58, and a text of height h gives a row of h +
// 90, leaving 32 below it.
qreal HotPointDetailLayout::postHeight(const DynameicModel &post, qreal width) {
    const qreal title = titleHeight(post.title, width - 30);
    if (ReplyCodes::as<ReplyCodes::PostType>(post.type) == ReplyCodes::PostType::Trade)
        return 70 + title + 90;
    return 70 + title + textHeight(postText(post, nullptr, nullptr), width - 30) + 20;
}

// The title sits above the text, so it counts too.
qreal HotPointDetailLayout::commentHeight(const DynameicModel &comment, qreal width) {
    // The title spans the width less 30, the text less 80: 345 and 295 at 375. The extra 5 is the
    // gap the cell leaves above a title, so 15 remain below the text with or without one.
    const qreal title = titleHeight(comment.title, width - 30);
    return textHeight(commentText(comment, nullptr, nullptr), width - 80) + 70 + (title > 0 ? title + 5 : 0);
}

qreal HotPointDetailLayout::replyHeight(const DynameicModel &reply, qreal width) {
    return textHeight(replyText(reply, nullptr, nullptr), width - 90) + 20;
}
