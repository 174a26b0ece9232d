#pragma once

#include <QString>
#include <QStringList>

class DevWorld;

// Each user's two watch lists, of funds and of programmes, in the order the user keeps them.
namespace DevWatchLists {

enum class Kind { Fund, Programme };

// The newest comes first; one already watched stays where it is.
void add(DevWorld &world, const QString &userId, Kind kind, const QString &code);
void remove(DevWorld &world, const QString &userId, Kind kind, const QString &code);
// The whole list in its new order: what it leaves out goes.
void replace(DevWorld &world, const QString &userId, Kind kind, const QStringList &codes);

// In the user's order.
QStringList codes(const DevWorld &world, const QString &userId, Kind kind);
bool watches(const DevWorld &world, const QString &userId, Kind kind, const QString &code);
// What both lists hold.
int count(const DevWorld &world, const QString &userId);

} // namespace DevWatchLists
