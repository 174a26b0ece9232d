#pragma once

#include <QList>
#include <QString>

#include <optional>

class DevWorld;

// What the world tells a user: the messages kept for them, and the notices of what others did to their posts,
// comments and page.
namespace DevMessages {

// A message kept for a user, its time as the seed wrote it.
struct Message {
    QString content;
    QString time;
    QString type;
    bool read = false;
};
// The user's messages of one type, or of every type without one, oldest first.
QList<Message> messages(const DevWorld &world, const QString &userId, const std::optional<QString> &type);

// A notice of who did what to which of the user's items.
struct Notice {
    // The doer, with their nickname.
    QString actor;
    QString nickname;
    // What they did: "评论了你的动态"...
    QString what;
    qint64 time = 0;
    // What they wrote.
    QString text;
    // The post it opens, with its author; both empty for a follow or a question, which open the doer's or the user's
    // own page.
    QString post;
    QString author;
};
// Newest first.
QList<Notice> notices(const DevWorld &world, const QString &userId);

} // namespace DevMessages
