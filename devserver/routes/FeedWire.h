#pragma once

#include "devserver/world/DevComments.h"
#include "devserver/world/DevFeeds.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

// Posts, the trades they tell of and their comments as the API writes them, every picture addressed on the web port.
namespace FeedWire {

QJsonObject post(const DevFeeds::Post &post, quint16 webPort);
QJsonArray posts(const QList<DevFeeds::Post> &posts, quint16 webPort);
// The card of a trade notice.
QJsonObject orderCard(const DevFeeds::Trade &trade);
// An expert's latest trade: its card with the day it was posted.
QJsonObject lastTrade(const DevFeeds::Trade &trade);

// A comment's row in a post's detail, the first of its replies inside it.
QJsonObject thread(const DevComments::Thread &thread, quint16 webPort);
// A reply to a comment of a post.
QJsonObject reply(const DevComments::Comment &reply, quint16 webPort);
// A reply to the critique `critiqueId`, naming the reply it answers.
QJsonObject critiqueReply(const DevComments::Comment &reply, const QString &critiqueId, quint16 webPort);

} // namespace FeedWire
