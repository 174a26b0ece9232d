#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

class DevServer;
class DevWorld;

// The posts users write, kept in the world: they come first in the timelines, on their author's page and open on
// their own detail.
class DevFeeds {
public:
    // The users' own posts are numbered above this.
    static constexpr int IdBase = 100000;
    static bool isUsersOwn(const QString &fid) { return fid.toInt() > IdBase; }

    DevFeeds(DevWorld &world, const DevServer &server)
        : m_world(world)
        , m_server(server) {}

    // The new post's id; a critique names the fund it is about.
    QString publish(const QString &userId, const QString &title, const QString &content, const QString &type,
                    const QString &fundCode = QString());
    enum class Removal { Removed, NotOwn, Unknown };
    Removal remove(const QString &userId, const QString &fid);

    // Newest first: the posts of `userId` and of those they follow, or of `userId` alone.
    QList<QJsonObject> timeline(const QString &userId) const;
    QList<QJsonObject> byAuthor(const QString &userId, bool titledOnly = false) const;
    // The critiques of a fund, newest first.
    QList<QJsonObject> byFund(const QString &fundCode) const;
    // The post as its detail shows it; empty when the world does not hold it.
    QJsonObject detail(const QString &fid) const;

private:
    QList<QJsonObject> shown(const QString &where, const QVariantList &values) const;

    DevWorld &m_world;
    // Pictures are addressed on the server's web port, known once it started.
    const DevServer &m_server;
};
