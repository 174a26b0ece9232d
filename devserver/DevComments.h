#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

class DevServer;
class DevWorld;

// The comments users write, kept in the world: on a feed (its detail lists them) and replies to a critique (its
// reply list shows them), each after what the server showed of them before.
class DevComments {
public:
    explicit DevComments(const DevServer &server);

    // The new comment's id.
    QString onFeed(const QString &userId, const QString &feedId, const QString &content);
    QString onCritique(const QString &userId, const QString &critiqueId, const QString &content);

    // Oldest first, in the shape a feed's detail lists its comments.
    QList<QJsonObject> ofFeed(const QString &feedId) const;
    // Oldest first, in the shape a critique's reply list takes.
    QList<QJsonObject> ofCritique(const QString &critiqueId) const;

private:
    QString add(const QString &userId, const QString &target, const QString &content);
    QList<QJsonObject> rows(const QString &target) const;

    DevWorld &m_world;
    // Avatars are addressed on the server's web port, known once it started.
    const DevServer &m_server;
};
