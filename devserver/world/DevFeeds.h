#pragma once

#include "devserver/world/Sql.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class DevWorld;

// The posts of the world, each the same wherever it shows (the timelines, an author's page, a fund's critiques, its
// own detail and the site's page), counted from the world's rows: its praise, its comments and its relays. Praise is
// kept per viewer for posts and comments alike. Pictures are paths of the web port.
class DevFeeds {
public:
    explicit DevFeeds(DevWorld &world)
        : m_world(world) {}

    // A trade a post tells of: its fund, amount and order type as the notice wrote them.
    struct Trade {
        QString code;
        QString amount;
        QString orderType;
        // The fund's name and money type, when the world holds the fund.
        bool fundKnown = false;
        QString fundName;
        QString fundMoneyType;
        // When the post telling it was made.
        qint64 posted = 0;
    };
    // A post as the viewer sees it, its counts read from the world's rows.
    struct Post {
        QString fid;
        QString userId;
        QString nickname;
        QString avatar;
        qint64 created = 0;
        int praises = 0;
        bool praised = false;
        int comments = 0;
        int relays = 0;
        QString type;
        QString title;
        QString content;
        QString thumb;
        QString picture;
        // Every picture in the order of its marker in the content.
        QStringList pictures;
        std::optional<Trade> trade;
        // The post a relay quotes, when the world still holds it and it is not quoted too deep.
        std::shared_ptr<const Post> quoted;
    };

    // The id the next post or comment takes: above every id the world holds, posts and comments sharing one range,
    // since the feed paths name either by the same key.
    static QString nextId(const DevWorld &world);

    // The new post's id, null when it could not be kept; a critique names the fund it is about. `pictures` are the
    // post's pictures in the order of the markers "<image0>", "<image1>"... its content holds, each one that
    // DevPictures::check() passed.
    QString publish(const QString &userId, const QString &title, const QString &content, const QString &type,
                    const QString &critiqueOf = QString(), const QList<QByteArray> &pictures = {});
    enum class Removal { Removed, NotOwn, Unknown };
    Removal remove(const QString &userId, const QString &fid);
    bool exists(const QString &fid) const;
    // The author of a post the world holds; null otherwise.
    QString authorOf(const QString &fid) const;

    // Which of a list's posts, newest first, to show: how many to pass over and how many at most, every one when
    // negative. Only those are read.
    struct Span {
        qint64 skip = 0;
        qint64 count = -1;
    };
    // Newest first, as `viewer` sees them: the posts of `viewer` and of those they follow.
    QList<Post> timeline(const QString &viewer, Span span) const;
    // The posts of `author`; viewpoints are the titled ones.
    QList<Post> byAuthor(const QString &author, const QString &viewer, Span span, bool titledOnly = false) const;
    // The posts about a fund: its critiques and the posts that link it.
    QList<Post> byFund(const QString &fundCode, const QString &viewer, Span span) const;
    int countAbout(const QString &fundCode) const;
    // A post in brief: who wrote it and what.
    struct Brief {
        QString fid;
        QString userId;
        QString nickname;
        QString title;
        QString content;
    };
    // The latest `count` posts about a fund.
    static QList<Brief> latestAbout(const DevWorld &world, const QString &fundCode, int count);
    QList<Post> latest(int count, const QString &viewer) const;
    // The post as its detail shows it; nothing when the world does not hold it.
    std::optional<Post> detail(const QString &fid, const QString &viewer) const;
    // The trade of `author`'s latest trade notice; nothing when they posted none.
    std::optional<Trade> lastTrade(const QString &author) const;

    // A content's text without the markers that stand for its pictures.
    static QString withoutPictureMarkers(const QString &content);
    // The markers of a content in order of place, each with its picture's number: {start, length, number}.
    struct Marker {
        qsizetype start;
        qsizetype length;
        int number;
    };
    static QList<Marker> pictureMarkers(const QString &content);

    // Praise of a post or a comment, held per viewer: a repeated call changes nothing.
    void praise(const QString &viewer, const QString &id, bool on);
    int praiseCount(const QString &id) const;
    bool praised(const QString &viewer, const QString &id) const;

private:
    // Which posts a list shows, newest first: its statement for every one and for a page of them.
    struct Listing {
        Sql whole;
        Sql page;
    };
    // The listing of the posts read `from` its tables that meet `where`, in `order`, made when the server is compiled.
    template <SqlPiece from, SqlPiece where, SqlPiece order> static const Listing listing;
    // The posts `listed` picks, with the condition's `values`, as `viewer` sees them.
    QList<Post> shown(const Listing &listed, const QVariantList &values, const QString &viewer, Span span,
                      int depth = 0) const;

    DevWorld &m_world;
};
