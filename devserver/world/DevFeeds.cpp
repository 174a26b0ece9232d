/*
 * Writes posts and praise to the world's tables and reads them back as a given viewer sees them.
 * The listing methods differ only in tables, condition, order and span: each picks a listing, a
 * pair of ready statements, and hands it to shown(), which binds the values and builds the posts
 * with their pictures, trade and quoted post. Removal only sets a flag, so the listings leave
 * flagged posts out while their ids stay taken. Picture files lie outside the database, so
 * publish() has to clear them away itself when a post is not kept.
 */
#include "devserver/world/DevFeeds.h"

#include "devserver/world/DevPictures.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

#include <QRegularExpression>

namespace {

using JsonField::field;

// A relay shows what it relays, and that one what it relayed in turn; no deeper.
constexpr int QuotedLevels = 2;

// Where an uploaded picture is served on the web port.
const QString PictureFolder = QStringLiteral("uploads/");

// The trade a post's row tells of, its fund named when the world holds it; nothing for a row that tells of none.
std::optional<DevFeeds::Trade> tradeOf(const DevWorld &world, const QJsonObject &row) {
    const QString code = field(row, "order_code");
    if (code.isEmpty())
        return std::nullopt;
    const QJsonObject fund = world.row("SELECT name, money_type FROM funds WHERE code = ?", {code});
    return DevFeeds::Trade{code,
                           field(row, "order_amount"),
                           field(row, "order_type"),
                           !fund.isEmpty(),
                           field(fund, "name"),
                           field(fund, "money_type"),
                           JsonField::integer(row, "created")};
}

// What a post's row holds: the post, its author, its counts, whether the viewer (the first value) praised it and its
// pictures.
constexpr SqlPiece Shown =
    "feeds.*, users.nickname, users.avatar, (SELECT count(*) FROM praises WHERE item = feeds.fid) AS praise_count, "
    "(SELECT count(*) FROM comments WHERE target = feeds.fid) AS comment_count, (SELECT count(*) FROM feeds AS relays "
    "WHERE relays.relayed = feeds.fid AND NOT relays.deleted) AS relay_count, EXISTS (SELECT 1 FROM praises WHERE item "
    "= feeds.fid AND user_id = ?) AS praised, (SELECT group_concat(file, ' ') FROM (SELECT file FROM feed_pictures "
    "WHERE fid = feeds.fid ORDER BY seq)) AS picture_files";
// The posts a listing picks, newest first: every one, or a page of them, which picks its posts first so the counts
// are read for its rows alone, not for every post that matches.
constexpr SqlPiece WholeList = "SELECT %1 FROM %2 WHERE NOT feeds.deleted AND (%3) ORDER BY %4 LIMIT ? OFFSET ?";
// The inner query picks the page and the outer one reads its counts. The order is stated again
// outside because a join does not promise to keep the order of its subquery. It is written with
// the columns of feeds, since the tables %4 may name, such as feed_funds, are out of reach there.
constexpr SqlPiece PageFirst =
    "SELECT %1 FROM (SELECT feeds.fid FROM %2 WHERE NOT feeds.deleted AND (%3) ORDER BY %4 LIMIT ? OFFSET ?) AS page "
    "JOIN feeds USING (fid) JOIN users ON users.id = feeds.user_id ORDER BY feeds.created DESC, CAST(feeds.fid AS "
    "INTEGER) DESC";
constexpr SqlPiece Posts = "feeds JOIN users ON users.id = feeds.user_id";
// The id settles the order of posts made at the same time. It is compared as a number because text
// would put "99999" above "100001".
constexpr SqlPiece Newest = "feeds.created DESC, CAST(feeds.fid AS INTEGER) DESC";
// A fund's posts are read in the order of the fund's own rows, so that a page of them costs what the page holds
// however many the fund has.
constexpr SqlPiece FundsPosts = "feed_funds JOIN feeds USING (fid) JOIN users ON users.id = feeds.user_id";
// A page of these is picked by feed_funds.created but finally sorted by feeds.created, so both
// columns must hold the same time for a post or the pages would not follow on from each other.
constexpr SqlPiece FundsNewest = "feed_funds.created DESC, CAST(feed_funds.fid AS INTEGER) DESC";

// Built on first use and then shared by both marker functions. Group 1 holds the digits, so
// "<image12>" gives "12".
const QRegularExpression &markerPattern() {
    static const QRegularExpression marker(QStringLiteral("<image(\\d+)>"));
    return marker;
}

} // namespace

// Fills %1 to %4 with the columns, tables, condition and order. The condition stands in
// parentheses in both statements, so an OR in it, as in timeline(), cannot bring deleted posts
// back. The viewer's placeholder sits in the columns and so comes before those of the condition in
// either statement.
template <SqlPiece from, SqlPiece where, SqlPiece order>
const DevFeeds::Listing DevFeeds::listing{sqlFormat<WholeList, Shown, from, where, order>,
                                          sqlFormat<PageFirst, Shown, from, where, order>};

// Takes the highest of the post ids, the comment ids and 100000, plus one: an empty world gives
// 100001, and posts up to 100007 with comments up to 100012 give 100013. Each coalesce is needed
// because max() of several values is NULL as soon as one of them is. Deleted posts count too, so
// their ids are not given out again. Nothing reserves the id, so it should be read in the
// transaction that uses it, as publish() does.
QString DevFeeds::nextId(const DevWorld &world) {
    return world.text("SELECT max((SELECT coalesce(max(CAST(fid AS INTEGER)), 0) FROM feeds), (SELECT "
                      "coalesce(max(cid), 0) FROM comments), 100000) + 1");
}

// Stores the files first and the rows after, so no row is written for a picture that could not be
// stored. A failure at either stage removes the files stored so far and returns a null id.
QString DevFeeds::publish(const QString &userId, const QString &title, const QString &content, const QString &type,
                          const QString &critiqueOf, const QList<QByteArray> &pictures) {
    QStringList files;
    const auto forgetFiles = [&] {
        for (const QString &file : std::as_const(files))
            m_world.pictures().remove(file);
    };
    for (const QByteArray &picture : pictures) {
        files.append(m_world.pictures().store(picture));
        if (files.constLast().isEmpty()) {
            forgetFiles();
            return {};
        }
    }
    QString fid;
    // The id, the post and its picture rows belong to one transaction, so a post never stays
    // behind without its pictures.
    const bool kept = m_world.transaction([&] {
        fid = nextId(m_world);
        // The post's row keeps its first picture with the folder in front, for both picture and
        // thumb, while feed_pictures keeps bare file names, to which shown() adds the folder.
        const QString first = files.isEmpty() ? QString() : PictureFolder + files.constFirst();
        m_world.addPost({{QStringLiteral("fid"), fid},
                         {QStringLiteral("user"), userId},
                         {QStringLiteral("created"), m_world.now()},
                         {QStringLiteral("title"), title},
                         {QStringLiteral("content"), content},
                         {QStringLiteral("type"), type.isEmpty() ? QStringLiteral("0") : type},
                         {QStringLiteral("picture"), first},
                         {QStringLiteral("thumb"), first},
                         {QStringLiteral("critique"), critiqueOf}});
        QList<QVariantList> rows;
        // The sequence number is the picture's place in the list, so the file with seq 0 belongs
        // to "<image0>" and the one with seq 1 to "<image1>".
        for (int seq = 0; seq < files.size(); ++seq)
            rows.append({fid, seq, files.at(seq)});
        if (!rows.isEmpty())
            m_world.execEach("INSERT INTO feed_pictures(fid, seq, file) VALUES (?, ?, ?)", rows);
    });
    if (!kept) {
        forgetFiles();
        return {};
    }
    return fid;
}

// Looks for the post before comparing authors, so a post already removed is Unknown even to its
// own author. Its comments, praise and picture rows are left as they are.
DevFeeds::Removal DevFeeds::remove(const QString &userId, const QString &fid) {
    const QString author = authorOf(fid);
    if (author.isNull())
        return Removal::Unknown;
    if (author != userId)
        return Removal::NotOwn;
    m_world.exec("UPDATE feeds SET deleted = 1 WHERE fid = ?", {fid});
    return Removal::Removed;
}

bool DevFeeds::exists(const QString &fid) const {
    return !authorOf(fid).isNull();
}

// A missing or deleted post gives null, which exists() and remove() test with isNull().
QString DevFeeds::authorOf(const QString &fid) const {
    return m_world.text("SELECT user_id FROM feeds WHERE fid = ? AND NOT deleted", {fid});
}

// The condition takes the viewer twice, and shown() adds a third for the praise column, so the
// bound values are viewer, viewer, viewer, count, skip.
QList<DevFeeds::Post> DevFeeds::timeline(const QString &viewer, Span span) const {
    return shown(
        listing<Posts, "feeds.user_id = ? OR feeds.user_id IN (SELECT followee FROM follows WHERE follower = ?)",
                Newest>,
        {viewer, viewer}, viewer, span);
}

QList<DevFeeds::Post> DevFeeds::byAuthor(const QString &author, const QString &viewer, Span span,
                                         bool titledOnly) const {
    // Both conditions take the author as their single value, so one list of values serves either.
    return shown(titledOnly ? listing<Posts, "feeds.user_id = ? AND feeds.title <> ''", Newest>
                            : listing<Posts, "feeds.user_id = ?", Newest>,
                 {author}, viewer, span);
}

QList<DevFeeds::Post> DevFeeds::byFund(const QString &fundCode, const QString &viewer, Span span) const {
    return shown(listing<FundsPosts, "feed_funds.code = ?", FundsNewest>, {fundCode}, viewer, span);
}

// A fund without a row of counts gives a null text, which toInt() turns into 0.
int DevFeeds::countAbout(const QString &fundCode) const {
    return m_world.text("SELECT posts FROM fund_post_counts WHERE code = ?", {fundCode}).toInt();
}

// Goes past shown() because a brief has no counts, pictures or viewer. It repeats the tables,
// filter and order of byFund(), and the two must stay alike for both to agree on which posts are
// the latest.
QList<DevFeeds::Brief> DevFeeds::latestAbout(const DevWorld &world, const QString &fundCode, int count) {
    const QList<QJsonObject> rows =
        world.rows("SELECT feeds.fid, feeds.user_id, feeds.title, feeds.content, users.nickname FROM "
                   "feed_funds JOIN feeds USING (fid) JOIN users ON users.id = feeds.user_id WHERE "
                   "feed_funds.code = ? AND NOT feeds.deleted ORDER BY feed_funds.created DESC, "
                   "CAST(feed_funds.fid AS INTEGER) DESC LIMIT ?",
                   {fundCode, count});
    QList<Brief> posts;
    posts.reserve(rows.size());
    for (const QJsonObject &row : rows)
        posts.append({field(row, "fid"), field(row, "user_id"), field(row, "nickname"), field(row, "title"),
                      field(row, "content")});
    return posts;
}

QList<DevFeeds::Post> DevFeeds::latest(int count, const QString &viewer) const {
    // The condition "1" holds for every post and takes no values.
    return shown(listing<Posts, "1", Newest>, {}, viewer, {0, count});
}

std::optional<DevFeeds::Post> DevFeeds::detail(const QString &fid, const QString &viewer) const {
    // The default span has a negative count, which picks the whole statement; the id alone narrows
    // it to the post.
    const QList<Post> found = shown(listing<Posts, "feeds.fid = ?", Newest>, {fid}, viewer, {});
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

std::optional<DevFeeds::Trade> DevFeeds::lastTrade(const QString &author) const {
    // When the author has no such post the row is empty, and tradeOf() answers nothing because it
    // finds no order code.
    return tradeOf(m_world, m_world.row("SELECT * FROM feeds WHERE user_id = ? AND order_code <> '' AND NOT "
                                        "deleted ORDER BY created DESC, CAST(fid AS INTEGER) DESC LIMIT 1",
                                        {author}));
}

// Works on a copy, since remove() changes the string it is called on: "a<image0>b" becomes "ab".
QString DevFeeds::withoutPictureMarkers(const QString &content) {
    QString text = content;
    return text.remove(markerPattern());
}

// For "a<image0>b<image1>" this gives {1, 8, 0} and {10, 8, 1}. The numbers are those written in
// the text and are not compared with the pictures a post has, so check one before using it as an
// index.
QList<DevFeeds::Marker> DevFeeds::pictureMarkers(const QString &content) {
    QList<Marker> markers;
    for (const QRegularExpressionMatch &match : markerPattern().globalMatch(content))
        markers.append({match.capturedStart(), match.capturedLength(), match.captured(1).toInt()});
    return markers;
}

// Posts and comments share one range of ids, so the id alone tells what is praised. Praising again
// keeps the first row and with it the time that the notices in DevMessages show.
void DevFeeds::praise(const QString &viewer, const QString &id, bool on) {
    if (on)
        m_world.exec("INSERT OR IGNORE INTO praises(user_id, item, created) VALUES (?, ?, ?)",
                     {viewer, id, m_world.now()});
    else
        m_world.exec("DELETE FROM praises WHERE user_id = ? AND item = ?", {viewer, id});
}

int DevFeeds::praiseCount(const QString &id) const {
    return m_world.text("SELECT count(*) FROM praises WHERE item = ?", {id}).toInt();
}

// Without a viewer nothing is praised, and the query is spared.
bool DevFeeds::praised(const QString &viewer, const QString &id) const {
    return !viewer.isEmpty() &&
           !m_world.text("SELECT 1 FROM praises WHERE user_id = ? AND item = ?", {viewer, id}).isNull();
}

// Runs the statement for the span and turns each row into a post. The values must follow the
// placeholders: the viewer for the praised column, then the condition's own, then count before
// skip, as LIMIT comes before OFFSET. A negative count also goes to LIMIT, where SQLite reads it
// as no limit, so skip still works with it.
QList<DevFeeds::Post> DevFeeds::shown(const Listing &listed, const QVariantList &values, const QString &viewer,
                                      Span span, int depth) const {
    QList<Post> list;
    const QList<QJsonObject> rows = m_world.rows(span.count < 0 ? listed.whole : listed.page,
                                                 QVariantList{viewer} + values + QVariantList{span.count, span.skip});
    list.reserve(rows.size());
    for (const QJsonObject &row : rows) {
        // Filled by position, so the order must be that of the members of Post; the empty braces
        // stand for the pictures, added below, and nullptr for the quoted post.
        Post post{field(row, "fid"),
                  field(row, "user_id"),
                  field(row, "nickname"),
                  field(row, "avatar"),
                  JsonField::integer(row, "created"),
                  int(JsonField::integer(row, "praise_count")),
                  JsonField::integer(row, "praised") == 1,
                  int(JsonField::integer(row, "comment_count")),
                  int(JsonField::integer(row, "relay_count")),
                  field(row, "type"),
                  field(row, "title"),
                  field(row, "content"),
                  field(row, "thumb"),
                  field(row, "picture"),
                  {},
                  tradeOf(m_world, row),
                  nullptr};
        // The query joins the file names with spaces, so no name may contain one. Skipping empty
        // parts keeps a post without pictures from getting a path that is only the folder.
        for (const QString &file : field(row, "picture_files").split(u' ', Qt::SkipEmptyParts))
            post.pictures.append(PictureFolder + file);
        // Posts at depth 0 and 1 look up what they relay and those at depth 2 do not: if A relays
        // B, B relays C and C relays D, then A holds B, B holds C, and C holds nothing. The limit
        // also ends the recursion should relays ever form a circle. A deleted post is not found,
        // which leaves quoted null.
        if (!field(row, "relayed").isEmpty() && depth < QuotedLevels) {
            const QList<Post> quoted =
                shown(listing<Posts, "feeds.fid = ?", Newest>, {field(row, "relayed")}, viewer, {}, depth + 1);
            if (!quoted.isEmpty())
                post.quoted = std::make_shared<const Post>(quoted.first());
        }
        list.append(std::move(post));
    }
    return list;
}
