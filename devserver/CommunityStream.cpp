/*
 * Generates the invented posts from their number alone and merges them with users' stored posts
 * into pages. The number picks author, fund, kind of post, text and time by remainders, so nothing
 * about an invented post is stored except the praise and comments it receives. Those are looked up
 * in the world by post id whenever an item is built, which keeps a list row and the post's own
 * detail in agreement. Changing the size of a seed list or the order of the switch therefore
 * reshuffles existing posts.
 */
#include "devserver/CommunityStream.h"

#include "devserver/CommunityPeople.h"
#include "devserver/DevFeeds.h"
#include "devserver/DevWorld.h"

#include <QJsonArray>

namespace {

// There are five texts and five kinds of post, so a kind picked by n % 5 always meets the same
// text; adding an entry breaks that pairing.
const QStringList Thoughts = {QStringLiteral("最近市场震荡，坚持每周定投，不追涨不杀跌。"),
                              QStringLiteral("债券部分做底仓，权益部分慢慢加，心态比收益更重要。"),
                              QStringLiteral("今天看了季报，基金经理调仓到了消费和医药，\n\n\n后面继续观察。"),
                              QStringLiteral("止盈了一部分，留着现金等下一次机会。"),
                              QStringLiteral("新手提问：指数基金和主动基金到底怎么选？欢迎大家讨论。")};

} // namespace

// Only references are kept, so the server and its world must outlive the stream.
CommunityStream::CommunityStream(DevServer &server)
    : m_server(server)
    , m_world(server.world()) {}

QString CommunityStream::picture(const QString &name) const {
    // The port is read on each call, so a link carries the port the server reports at that moment.
    return QStringLiteral("http://127.0.0.1:%1/img/%2").arg(m_server.webPort()).arg(name);
}

// Fills the fields common to all kinds first, then lets the switch replace or add to them; insert
// overwrites an existing key, which is how type "0" and the empty image fields serve as defaults.
// Times step back 5400 seconds per number, so ascending numbers run from newest to oldest: item 2
// is stamped 1765489200.
QJsonObject CommunityStream::item(int n, const QString &viewer) const {
    const CommunityAuthor &author = Authors.at(n % Authors.size());
    const CommunityFund &fund = Funds.at(n % Funds.size());
    const QString fid = QString::number(FirstId + n);
    QJsonObject object{{QStringLiteral("fid"), fid},
                       {QStringLiteral("user_id"), author.id},
                       {QStringLiteral("nickname"), author.nickname},
                       {QStringLiteral("headimgurl"), picture(QStringLiteral("avatar.png"))},
                       {QStringLiteral("create_time"), QString::number(1765500000 - n * 5400)},
                       {QStringLiteral("praise_cnt"), praiseCount(fid)},
                       {QStringLiteral("is_praise"), praised(viewer, fid) ? "1" : "0"},
                       {QStringLiteral("comment_cnt"), commentCount(fid)},
                       {QStringLiteral("relay_cnt"), QStringLiteral("0")},
                       {QStringLiteral("type"), QStringLiteral("0")},
                       {QStringLiteral("index_img_min"), QString()},
                       {QStringLiteral("index_img_big"), QString()}};
    switch (n % 5) {
    case 0:
        object.insert(QStringLiteral("title"), QStringLiteral("说说我对%1的看法").arg(fund.name));
        // Both values go into one arg call on purpose. The link contains percent-encoded bytes
        // such as %26, which a second chained arg could take for a place marker.
        object.insert(QStringLiteral("content"),
                      QStringLiteral("持有 %1 一年了，%2").arg(fundLink(fund), Thoughts.at(n % Thoughts.size())));
        break;
    case 1:
        object.insert(QStringLiteral("type"), QStringLiteral("16"));
        object.insert(QStringLiteral("content"), Thoughts.at(n % Thoughts.size()));
        object.insert(QStringLiteral("index_img_min"), picture(QStringLiteral("photo_min.png")));
        object.insert(QStringLiteral("index_img_big"), picture(QStringLiteral("photo.png")));
        break;
    case 2:
        object.insert(QStringLiteral("type"), QStringLiteral("3"));
        object.insert(QStringLiteral("content"), QStringLiteral("刚刚买入了 %1").arg(fundLink(fund)));
        object.insert(QStringLiteral("order_info"), QJsonObject{{QStringLiteral("amount"), QStringLiteral("5000.00")},
                                                                {QStringLiteral("fund_code"), fund.code},
                                                                {QStringLiteral("fund_name"), fund.name},
                                                                {QStringLiteral("amount_type"), QStringLiteral("1")},
                                                                {QStringLiteral("fund_money_type"), fund.moneyType}});
        break;
    // Item 3 shows the nesting: its author is at index 3, it quotes 60005 by the author at index
    // 0, and that quotes 60004 by the author at index 1. With four authors the three are always
    // different people.
    case 3: {
        // A relay of a relay: two quoted levels.
        object.insert(QStringLiteral("type"), QStringLiteral("2"));
        object.insert(QStringLiteral("content"), QStringLiteral("转发一下，说得很在理。"));
        // Built from the inside out, because inserting a JSON object stores its value; changes to
        // inner after it is placed in outer would be lost.
        QJsonObject inner = quoted(n + 1, Authors.at((n + 2) % Authors.size()));
        inner.insert(QStringLiteral("type"), QStringLiteral("16"));
        inner.insert(QStringLiteral("index_img_min"), picture(QStringLiteral("photo_min.png")));
        inner.insert(QStringLiteral("index_img_big"), picture(QStringLiteral("photo.png")));
        QJsonObject outer = quoted(n + 2, Authors.at((n + 1) % Authors.size()));
        outer.insert(QStringLiteral("type"), QStringLiteral("2"));
        outer.insert(QStringLiteral("old"), inner);
        object.insert(QStringLiteral("old"), outer);
        break;
    }
    default:
        object.insert(QStringLiteral("content"), Thoughts.at(n % Thoughts.size()));
        // An absent title comes in both forms a client may meet: item 4 sends an empty string,
        // item 9 sends null.
        object.insert(QStringLiteral("title"), n % 2 ? QJsonValue(QJsonValue::Null) : QJsonValue(QString()));
        break;
    }
    return object;
}

// Quoted posts are numbered from 60000, outside the stream's range, so itemNumber gives -1 for
// them. Odd numbers have a title and even ones an empty string.
QJsonObject CommunityStream::quoted(int n, const CommunityAuthor &author) const {
    return {{QStringLiteral("fid"), QString::number(60000 + n)},
            {QStringLiteral("user_id"), author.id},
            {QStringLiteral("nickname"), author.nickname},
            {QStringLiteral("title"), n % 2 ? QStringLiteral("定投三年的一点心得") : QString()},
            {QStringLiteral("content"), Thoughts.at(n % Thoughts.size())},
            {QStringLiteral("create_time"), QString::number(1765400000 - n * 3600)}};
}

// Adds the stored praises to a starting number taken from the id. Item 50003 starts at 8, since
// 50003 % 11 is 8, and shows 9 after one viewer praises it.
QString CommunityStream::praiseCount(const QString &fid) const {
    const int praises = m_world.text(QStringLiteral("SELECT count(*) FROM feed_praises WHERE fid = ?"), {fid}).toInt();
    return QString::number((DevFeeds::isUsersOwn(fid) ? 0 : fid.toInt() % 11) + praises);
}

// Comments on posts are keyed by a prefixed target, for example feed:50003, so the same prefix
// must be used wherever they are written.
QString CommunityStream::commentCount(const QString &fid) const {
    return m_world.text(QStringLiteral("SELECT count(*) FROM comments WHERE target = 'feed:' || ?"), {fid});
}

// Relies on the query giving a null string when no row matches; an empty but non-null result would
// count as praised.
bool CommunityStream::praised(const QString &viewer, const QString &fid) const {
    return !m_world.text(QStringLiteral("SELECT 1 FROM feed_praises WHERE user_id = ? AND fid = ?"), {viewer, fid})
                .isNull();
}

// OR IGNORE skips a second insert only if the table holds the user and post pair unique. Deleting
// a praise that was never given matches no row and does nothing.
void CommunityStream::praise(const QString &viewer, const QString &fid, bool on) {
    m_world.exec(on ? QStringLiteral("INSERT OR IGNORE INTO feed_praises(user_id, fid) VALUES (?, ?)")
                    : QStringLiteral("DELETE FROM feed_praises WHERE user_id = ? AND fid = ?"),
                 {viewer, fid});
}

QJsonObject CommunityStream::page(const DevServer::Request &request, const std::function<bool(int)> &keep,
                                  const QString &viewer, const QList<QJsonObject> &first) const {
    // A missing or unreadable number parses as 0 and is raised to 1, so a request without pageSize
    // gets one post per page; sizes over 50 are cut to 50.
    const int page = qMax(1, request.params.value(QStringLiteral("page")).toInt());
    const int size = qBound(1, request.params.value(QStringLiteral("pageSize")).toInt(), 50);
    QJsonArray all;
    // Stored posts get their praise fields set here, for this viewer, replacing any values they
    // came with. They stay ahead of the stream whatever their times.
    for (QJsonObject post : first) {
        const QString fid = post.value(QLatin1String("fid")).toString();
        post.insert(QStringLiteral("praise_cnt"), praiseCount(fid));
        post.insert(QStringLiteral("is_praise"), praised(viewer, fid) ? "1" : "0");
        all.append(post);
    }
    for (int n = 0; n < Size; ++n) {
        if (keep(n))
            all.append(item(n, viewer));
    }
    QJsonArray list;
    // The slice is taken after merging, so pages run across the border between stored and invented
    // posts. With 24 entries, page 2 of size 20 holds indexes 20 to 23, and a page past the end is
    // an empty list.
    for (int i = (page - 1) * size; i < qMin<int>(all.size(), page * size); ++i)
        list.append(all.at(i));
    return {{QStringLiteral("list"), list}};
}

// Text that is no number parses as 0 and lands far below the range, giving -1. 50023 gives 23, the
// last item, and 50024 gives -1.
int CommunityStream::itemNumber(const QString &fid) {
    const int n = fid.toInt() - FirstId;
    return n >= 0 && n < Size ? n : -1;
}
