#pragma once

#include "devserver/world/DevWatchLists.h"

#include <QJsonArray>
#include <QString>

class DevWorld;

// Search over the world: funds by code, name or pinyin initials, programmes by name, initials or description, and
// users by nickname, letters in any case. The closest hits come first: the whole code or name, then those that
// begin with the text, then the rest in the world's order. Watch and follow marks show only for a signed-in viewer.
class DevSearch {
public:
    DevSearch(const DevWorld &world, quint16 webPort, const QString &viewer)
        : m_world(world)
        , m_webPort(webPort)
        , m_viewer(viewer) {}

    QJsonArray funds(const QString &text) const;
    QJsonArray programmes(const QString &text) const;
    QJsonArray users(const QString &text) const;

private:
    QString watched(DevWatchLists::Kind kind, const QString &id) const;

    const DevWorld &m_world;
    quint16 m_webPort;
    QString m_viewer;
};
