#pragma once

#include "devserver/world/DevFeeds.h"

#include <QJsonObject>
#include <QList>
#include <QString>

class DevHttp;
class DevWorld;

// The comments of the world: on a post (its detail lists them, each with its own replies), and replies to a
// critique (its reply list shows them, a reply to a reply naming the one it answers). Each counts its praise and its
// replies from the world's rows.
class DevComments {
public:
    DevComments(DevWorld &world, const DevHttp &server);

    // The new comment's id. `target` is the post or comment it answers; `replyTo` the critique's reply it answers.
    QString add(const QString &userId, const QString &target, const QString &content,
                const QString &replyTo = QString());
    // The author of a comment the world holds; null otherwise.
    QString authorOf(const QString &cid) const;
    // A comment goes with its replies.
    DevFeeds::Removal remove(const QString &userId, const QString &cid);

    // Oldest first, in the shape a post's detail lists its comments: the first replies of each come with it.
    QList<QJsonObject> ofFeed(const QString &feedId, const QString &viewer) const;
    // The replies of a comment that its row in the detail left out.
    QList<QJsonObject> rest(const QString &commentId) const;
    // Oldest first, in the shape a critique's reply list takes.
    QList<QJsonObject> ofCritique(const QString &critiqueId, const QString &viewer) const;

    // A comment's row in the detail carries this many of its replies.
    static constexpr int RepliesShown = 3;

private:
    QList<QJsonObject> rows(const QString &target, const QString &viewer) const;
    QJsonObject reply(const QJsonObject &row) const;

    DevWorld &m_world;
    // Avatars are addressed on the server's web port, known once it started.
    const DevHttp &m_server;
};
