#include "core/screens/ShownCopies.h"

#include "core/net/NetTask.h"

namespace {
// What a reply says: without the mark of its delivery and the server's clock, which ticks between two copies.
QJsonObject replyContent(QJsonObject reply) {
    reply.remove(QLatin1StringView("isDataFromCache"));
    reply.remove(QLatin1StringView("systime"));
    return reply;
}
} // namespace

bool ShownCopies::repeats(const NetTask &task, bool mayPass) {
    if (task.isDataFromCache) {
        m_copies.insert(task.ident, {task.taskId, replyContent(task.datas), task.rows});
        return false;
    }
    const auto shown = m_copies.constFind(task.ident);
    if (shown == m_copies.cend() || shown->taskId != task.taskId)
        return false;
    const bool repeats = mayPass && shown->content == replyContent(task.datas) && shown->rows == task.rows;
    m_copies.erase(shown);
    return repeats;
}
