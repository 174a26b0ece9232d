#pragma once

#include <QString>

class DevWorld;

// Who follows whom in the development world.
namespace DevPeople {

// 0 none, 2 the viewer follows the user, 3 they follow each other.
int relation(const DevWorld &world, const QString &viewer, const QString &user);
// Applied once: following twice changes nothing.
void follow(DevWorld &world, const QString &viewer, const QString &user, bool on);
bool exists(const DevWorld &world, const QString &userId);

} // namespace DevPeople
