#pragma once

#include "devserver/world/DevWatchLists.h"

#include <QList>
#include <QString>
#include <QStringList>

class DevWorld;

// Search over the world: funds by code, name or pinyin initials, programmes by name, initials or description, and
// users by nickname, letters in any case. The closest hits come first: the whole code or name, then those that
// begin with the text, then the rest in the world's order. Watch and follow marks show only for a signed-in viewer.
class DevSearch {
public:
    DevSearch(const DevWorld &world, const QString &viewer)
        : m_world(world)
        , m_viewer(viewer) {}

    struct Fund {
        QString code;
        QString name;
        QString pinyin;
        QString type;
        // The names of its type, of its kind within it and of its subject, as the fund filter names them.
        QString typeName;
        QString subtypeName;
        QString subjectName;
        // Its managers, named in their order.
        QString managers;
        QString company;
        QString riskLevel;
        QString moneyType;
        QStringList labels;
        bool watched = false;
    };
    struct Programme {
        QString id;
        QString name;
        QString descriptions;
        QString pinyin;
        bool watched = false;
    };
    struct User {
        QString id;
        QString nickname;
        // A path of the web port.
        QString avatar;
        QString level;
        // As DevPeople::relation() gives it.
        int relation = 0;
    };

    QList<Fund> funds(const QString &text) const;
    QList<Programme> programmes(const QString &text) const;
    QList<User> users(const QString &text) const;

private:
    bool watched(DevWatchLists::Kind kind, const QString &id) const;

    const DevWorld &m_world;
    QString m_viewer;
};
