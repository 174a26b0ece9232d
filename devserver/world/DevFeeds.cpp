#include "devserver/world/DevFeeds.h"

#include "devserver/http/DevHttp.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevPictures.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {

using JsonField::field;

// A relay shows what it relays, and that one what it relayed in turn; no deeper.
constexpr int QuotedLevels = 2;

// Where an uploaded picture is served on the web port.
const QString PictureFolder = QStringLiteral("uploads/");

const QRegularExpression &markerPattern() {
    static const QRegularExpression marker(QStringLiteral("<image(\\d+)>"));
    return marker;
}

} // namespace

QString DevFeeds::nextId(const DevWorld &world) {
    return world.text(QStringLiteral("SELECT max((SELECT coalesce(max(CAST(fid AS INTEGER)), 0) FROM feeds), (SELECT "
                                     "coalesce(max(cid), 0) FROM comments), 100000) + 1"));
}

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
    const bool kept = m_world.transaction([&] {
        fid = nextId(m_world);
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
        for (int seq = 0; seq < files.size(); ++seq)
            rows.append({fid, seq, files.at(seq)});
        if (!rows.isEmpty())
            m_world.execEach(QStringLiteral("INSERT INTO feed_pictures(fid, seq, file) VALUES (?, ?, ?)"), rows);
    });
    if (!kept) {
        forgetFiles();
        return {};
    }
    return fid;
}

DevFeeds::Removal DevFeeds::remove(const QString &userId, const QString &fid) {
    const QString author = authorOf(fid);
    if (author.isNull())
        return Removal::Unknown;
    if (author != userId)
        return Removal::NotOwn;
    m_world.exec(QStringLiteral("UPDATE feeds SET deleted = 1 WHERE fid = ?"), {fid});
    return Removal::Removed;
}

bool DevFeeds::exists(const QString &fid) const {
    return !authorOf(fid).isNull();
}

QString DevFeeds::authorOf(const QString &fid) const {
    return m_world.text(QStringLiteral("SELECT user_id FROM feeds WHERE fid = ? AND NOT deleted"), {fid});
}

QList<QJsonObject> DevFeeds::timeline(const QString &viewer, Span span) const {
    return shown(
        QStringLiteral("feeds.user_id = ? OR feeds.user_id IN (SELECT followee FROM follows WHERE follower = ?)"),
        {viewer, viewer}, viewer, span);
}

QList<QJsonObject> DevFeeds::byAuthor(const QString &author, const QString &viewer, Span span, bool titledOnly) const {
    return shown(titledOnly ? QStringLiteral("feeds.user_id = ? AND feeds.title <> ''")
                            : QStringLiteral("feeds.user_id = ?"),
                 {author}, viewer, span);
}

QList<QJsonObject> DevFeeds::byFund(const QString &fundCode, const QString &viewer, Span span) const {
    return shown(QStringLiteral("feeds.fid IN (SELECT fid FROM feed_funds WHERE code = ?)"), {fundCode}, viewer, span);
}

int DevFeeds::countAbout(const QString &fundCode) const {
    return m_world
        .text(QStringLiteral("SELECT count(*) FROM feed_funds JOIN feeds USING (fid) WHERE code = ? AND NOT deleted"),
              {fundCode})
        .toInt();
}

QList<QJsonObject> DevFeeds::latestAbout(const DevWorld &world, const QString &fundCode, int count) {
    return world.rows(QStringLiteral("SELECT feeds.fid, feeds.user_id, feeds.title, feeds.content, users.nickname FROM "
                                     "feed_funds JOIN feeds USING (fid) JOIN users ON users.id = feeds.user_id WHERE "
                                     "code = ? AND NOT deleted ORDER BY feeds.created DESC LIMIT ?"),
                      {fundCode, count});
}

QList<QJsonObject> DevFeeds::latest(int count, const QString &viewer) const {
    return shown(QStringLiteral("1"), {}, viewer, {0, count});
}

QJsonObject DevFeeds::detail(const QString &fid, const QString &viewer) const {
    const QList<QJsonObject> found = shown(QStringLiteral("feeds.fid = ?"), {fid}, viewer, {});
    return found.isEmpty() ? QJsonObject() : found.first();
}

QJsonObject DevFeeds::lastTrade(const QString &author) const {
    const QJsonObject row =
        m_world.row(QStringLiteral("SELECT * FROM feeds WHERE user_id = ? AND order_code <> '' AND NOT deleted ORDER "
                                   "BY created DESC, CAST(fid AS INTEGER) DESC LIMIT 1"),
                    {author});
    if (row.isEmpty())
        return row;
    QJsonObject card = orderCard(row);
    card.insert(QStringLiteral("create_date"), field(row, "created"));
    return card;
}

QString DevFeeds::withoutPictureMarkers(const QString &content) {
    QString text = content;
    return text.remove(markerPattern());
}

QList<DevFeeds::Marker> DevFeeds::pictureMarkers(const QString &content) {
    QList<Marker> markers;
    for (const QRegularExpressionMatch &match : markerPattern().globalMatch(content))
        markers.append({match.capturedStart(), match.capturedLength(), match.captured(1).toInt()});
    return markers;
}

void DevFeeds::praise(const QString &viewer, const QString &id, bool on) {
    if (on)
        m_world.exec(QStringLiteral("INSERT OR IGNORE INTO praises(user_id, item, created) VALUES (?, ?, ?)"),
                     {viewer, id, m_world.now()});
    else
        m_world.exec(QStringLiteral("DELETE FROM praises WHERE user_id = ? AND item = ?"), {viewer, id});
}

int DevFeeds::praiseCount(const QString &id) const {
    return m_world.text(QStringLiteral("SELECT count(*) FROM praises WHERE item = ?"), {id}).toInt();
}

bool DevFeeds::praised(const QString &viewer, const QString &id) const {
    return !viewer.isEmpty() &&
           !m_world.text(QStringLiteral("SELECT 1 FROM praises WHERE user_id = ? AND item = ?"), {viewer, id}).isNull();
}

QJsonObject DevFeeds::orderCard(const QJsonObject &row) const {
    const QJsonObject fund = DevCatalogue::fund(m_world, field(row, "order_code"));
    return {{QStringLiteral("amount"), field(row, "order_amount")},
            {QStringLiteral("fund_code"), field(row, "order_code")},
            {QStringLiteral("fund_name"), fund.value(QLatin1String("name"))},
            {QStringLiteral("amount_type"), field(row, "order_type")},
            {QStringLiteral("fund_money_type"), fund.value(QLatin1String("money_type"))}};
}

QList<QJsonObject> DevFeeds::shown(const QString &where, const QVariantList &values, const QString &viewer, Span span,
                                   int depth) const {
    QList<QJsonObject> list;
    const QList<QJsonObject> rows = m_world.rows(
        QStringLiteral(
            "SELECT feeds.*, users.nickname, users.avatar, (SELECT count(*) FROM praises WHERE item = "
            "feeds.fid) AS praise_count, (SELECT count(*) FROM comments WHERE target = feeds.fid) AS "
            "comment_count, (SELECT count(*) FROM feeds AS relays WHERE relays.relayed = feeds.fid AND NOT "
            "relays.deleted) AS relay_count, EXISTS (SELECT 1 FROM praises WHERE item = feeds.fid AND "
            "user_id = ?) AS praised, (SELECT group_concat(file, ' ') FROM (SELECT file FROM feed_pictures WHERE fid = "
            "feeds.fid ORDER BY seq)) AS picture_files FROM feeds JOIN users ON users.id = feeds.user_id WHERE NOT "
            "feeds.deleted AND (%1) ORDER BY feeds.created DESC, CAST(feeds.fid AS INTEGER) DESC LIMIT ? OFFSET ?")
            .arg(where),
        QVariantList{viewer} + values + QVariantList{span.count, span.skip});
    for (const QJsonObject &row : rows) {
        const quint16 port = m_server.webPort();
        QJsonObject item{{QStringLiteral("fid"), field(row, "fid")},
                         {QStringLiteral("user_id"), field(row, "user_id")},
                         {QStringLiteral("nickname"), field(row, "nickname")},
                         {QStringLiteral("headimgurl"), DevCatalogue::picture(port, field(row, "avatar"))},
                         {QStringLiteral("create_time"), field(row, "created")},
                         {QStringLiteral("praise_cnt"), field(row, "praise_count")},
                         {QStringLiteral("is_praise"),
                          field(row, "praised") == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0")},
                         {QStringLiteral("comment_cnt"), field(row, "comment_count")},
                         {QStringLiteral("relay_cnt"), field(row, "relay_count")},
                         {QStringLiteral("type"), field(row, "type")},
                         {QStringLiteral("title"), field(row, "title")},
                         {QStringLiteral("content"), field(row, "content")},
                         {QStringLiteral("index_img_min"), DevCatalogue::picture(port, field(row, "thumb"))},
                         {QStringLiteral("index_img_big"), DevCatalogue::picture(port, field(row, "picture"))}};
        // Every picture in the order of its marker, for a page that shows each where its marker stands.
        QJsonArray pictures;
        for (const QString &file : field(row, "picture_files").split(u' ', Qt::SkipEmptyParts))
            pictures.append(DevCatalogue::picture(port, PictureFolder + file));
        if (!pictures.isEmpty())
            item.insert(QStringLiteral("pictures"), pictures);
        if (!field(row, "order_code").isEmpty())
            item.insert(QStringLiteral("order_info"), orderCard(row));
        if (!field(row, "relayed").isEmpty() && depth < QuotedLevels) {
            const QList<QJsonObject> quoted =
                shown(QStringLiteral("feeds.fid = ?"), {field(row, "relayed")}, viewer, {}, depth + 1);
            if (!quoted.isEmpty())
                item.insert(QStringLiteral("old"), quoted.first());
        }
        list.append(item);
    }
    return list;
}
