#pragma once

#include "devserver/world/DevSearch.h"

#include <QJsonArray>
#include <QList>

// Search hits as the API writes them.
namespace SearchWire {

QJsonArray funds(const QList<DevSearch::Fund> &funds);
QJsonArray programmes(const QList<DevSearch::Programme> &programmes);
// Each user's avatar addressed on the web port.
QJsonArray users(const QList<DevSearch::User> &users, quint16 webPort);

} // namespace SearchWire
