#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class DevWorld;

// What the world tells a user: the messages kept for them, and the notices of what others did to their posts,
// comments and page.
namespace DevMessages {

// The user's messages of one type, or of every type without one, oldest first: "content", "time", "type" and
// "read" (0 or 1).
QList<QJsonObject> messages(const DevWorld &world, const QString &userId, const std::optional<QString> &type);
// Newest first, each notice of who did what to which of the user's items: the doer ("actor", with their
// "nickname"), "what" they did ("评论了你的动态"...), its "time", the "text" they wrote and the "post" it opens with
// its "author" (both empty for a follow or a question, which open the doer's or the user's own page).
QList<QJsonObject> notices(const DevWorld &world, const QString &userId);

} // namespace DevMessages
