/*
 * Turns the feed's posts, trades and comments into the JSON objects that replies carry. The
 * builders stack: a list is made post by post, a post takes in its trade card and the post it
 * quotes, and a comment thread starts from the plain reply row and adds to it. No state is kept
 * here between calls. Counts, flags and times go out as strings, and pictures pass through
 * DevCatalogue::picture with the web port.
 */
#include "devserver/routes/FeedWire.h"

#include "devserver/world/DevCatalogue.h"
#include "devserver/world/TradingCalendar.h"

#include <QDateTime>

namespace {

// Yes/no values leave as the strings "1" and "0", not as JSON booleans; a new flag must pass
// through here to match the others.
QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QJsonObject FeedWire::post(const DevFeeds::Post &post, quint16 webPort) {
    QJsonObject item{{QStringLiteral("fid"), post.fid},
                     {QStringLiteral("user_id"), post.userId},
                     {QStringLiteral("nickname"), post.nickname},
                     {QStringLiteral("headimgurl"), DevCatalogue::picture(webPort, post.avatar)},
                     {QStringLiteral("create_time"), QString::number(post.created)},
                     {QStringLiteral("praise_cnt"), QString::number(post.praises)},
                     {QStringLiteral("is_praise"), flag(post.praised)},
                     {QStringLiteral("comment_cnt"), QString::number(post.comments)},
                     {QStringLiteral("relay_cnt"), QString::number(post.relays)},
                     {QStringLiteral("type"), post.type},
                     {QStringLiteral("title"), post.title},
                     {QStringLiteral("content"), post.content},
                     {QStringLiteral("index_img_min"), DevCatalogue::picture(webPort, post.thumb)},
                     {QStringLiteral("index_img_big"), DevCatalogue::picture(webPort, post.picture)}};
    // Every picture in the order of its marker, for a page that shows each where its marker stands.
    if (!post.pictures.isEmpty()) {
        QJsonArray pictures;
        for (const QString &picture : post.pictures)
            pictures.append(DevCatalogue::picture(webPort, picture));
        item.insert(QStringLiteral("pictures"), pictures);
    }
    // A post without a trade has no order_info key at all, rather than an empty one. The same
    // holds for pictures and old, so whoever reads the object has to test for the key.
    if (post.trade)
        item.insert(QStringLiteral("order_info"), orderCard(*post.trade));
    // The quoted post is written by this same function, so it brings its own pictures, card and
    // quoted post; the nesting ends at a post that quotes nothing. The qualified name is needed
    // because the parameter `post` hides the function.
    if (post.quoted)
        item.insert(QStringLiteral("old"), FeedWire::post(*post.quoted, webPort));
    return item;
}

QJsonArray FeedWire::posts(const QList<DevFeeds::Post> &posts, quint16 webPort) {
    QJsonArray list;
    // The loop variable hides post() here too, hence the FeedWire:: in the call. The order is
    // kept, and no posts give an empty array.
    for (const DevFeeds::Post &post : posts)
        list.append(FeedWire::post(post, webPort));
    return list;
}

QJsonObject FeedWire::orderCard(const DevFeeds::Trade &trade) {
    QJsonObject card{{QStringLiteral("amount"), trade.amount},
                     {QStringLiteral("fund_code"), trade.code},
                     {QStringLiteral("amount_type"), trade.orderType}};
    // A fund the world does not hold has no name or money type to show.
    if (trade.fundKnown) {
        card.insert(QStringLiteral("fund_name"), trade.fundName);
        card.insert(QStringLiteral("fund_money_type"), trade.fundMoneyType);
    }
    return card;
}

QJsonObject FeedWire::lastTrade(const DevFeeds::Trade &trade) {
    QJsonObject card = orderCard(trade);
    // Added whether or not the fund is known, so a card without a fund name still has its time.
    card.insert(QStringLiteral("create_date"), QString::number(trade.posted));
    return card;
}

// The comment's cid goes out under "fid", the key a post uses for its own id. thread() builds on
// this row, so a key added here appears both in the top comment and in the replies nested in it.
QJsonObject FeedWire::reply(const DevComments::Comment &reply, quint16 webPort) {
    return {{QStringLiteral("fid"), reply.cid},
            {QStringLiteral("user_id"), reply.userId},
            {QStringLiteral("nickname"), reply.nickname},
            {QStringLiteral("headimgurl"), DevCatalogue::picture(webPort, reply.avatar)},
            {QStringLiteral("content"), reply.content},
            {QStringLiteral("create_time"), QString::number(reply.created)}};
}

QJsonObject FeedWire::thread(const DevComments::Thread &thread, quint16 webPort) {
    QJsonArray shown;
    for (const DevComments::Comment &answer : thread.firstReplies)
        shown.append(reply(answer, webPort));
    QJsonObject comment = reply(thread.comment, webPort);
    comment.insert(QStringLiteral("title"), thread.comment.title);
    // This is the count the comment itself carries, not the length of second_list, which holds
    // just the first replies.
    comment.insert(QStringLiteral("comment_cnt"), QString::number(thread.comment.replies));
    comment.insert(QStringLiteral("praise_cnt"), QString::number(thread.comment.praises));
    comment.insert(QStringLiteral("is_praise"), flag(thread.comment.praised));
    comment.insert(QStringLiteral("second_list"), shown);
    return comment;
}

// The key names differ from those of reply(), such as comment_id, uid and haveZan, so the row is
// written out in full instead of built on it. reply_comment_id is "0" when the reply answers no
// other reply.
QJsonObject FeedWire::critiqueReply(const DevComments::Comment &reply, const QString &critiqueId, quint16 webPort) {
    // Replies carry their time as text, in the app's own zone.
    return {{QStringLiteral("comment_id"), reply.cid},
            {QStringLiteral("pid"), critiqueId},
            {QStringLiteral("uid"), reply.userId},
            {QStringLiteral("nickname"), reply.nickname},
            {QStringLiteral("headimgurl"), DevCatalogue::picture(webPort, reply.avatar)},
            {QStringLiteral("content"), reply.content},
            {QStringLiteral("create_time"),
             TradingCalendar::timeOf(reply.created).toString(QStringLiteral("yyyy-MM-dd HH:mm"))},
            {QStringLiteral("comment_cnt"), QString::number(reply.replies)},
            {QStringLiteral("praise_cnt"), QString::number(reply.praises)},
            {QStringLiteral("haveZan"), flag(reply.praised)},
            {QStringLiteral("reply_comment_id"), reply.answered.isEmpty() ? QStringLiteral("0") : reply.answered},
            {QStringLiteral("replyNickname"), reply.answeredNickname}};
}
