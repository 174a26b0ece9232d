#pragma once

#include "devserver/DevServer.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

struct CommunityAuthor;
class DevWorld;

// The community's invented posts: a stream of posts, posts with pictures, trade notices and relays by the seeded
// investors, numbered from `FirstId`, each the same wherever it shows (the timelines, a fund's critiques, its own
// detail), with praise kept per viewer in the world.
class CommunityStream {
public:
    static constexpr int FirstId = 50000;
    static constexpr int Size = 24;

    explicit CommunityStream(DevServer &server);

    // Item n of the stream as `viewer` sees it.
    QJsonObject item(int n, const QString &viewer) const;
    // The item number of a post of the stream, or -1.
    static int itemNumber(const QString &fid);
    // One page of the users' own posts `first`, then the items whose numbers `keep` accepts.
    QJsonObject page(const DevServer::Request &request, const std::function<bool(int)> &keep, const QString &viewer,
                     const QList<QJsonObject> &first = {}) const;

    // The users' own posts start without praise; the invented ones with a little.
    QString praiseCount(const QString &fid) const;
    bool praised(const QString &viewer, const QString &fid) const;
    // What was written on a post of the stream, all of it in the world.
    QString commentCount(const QString &fid) const;
    // Praise held per viewer: a repeated call changes nothing.
    void praise(const QString &viewer, const QString &fid, bool on);

private:
    QString picture(const QString &name) const;
    QJsonObject quoted(int n, const CommunityAuthor &author) const;

    DevServer &m_server;
    DevWorld &m_world;
};
