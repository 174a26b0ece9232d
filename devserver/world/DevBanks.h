#pragma once

#include <QString>

#include <optional>

class DevWorld;

// The banks a card is bound with, as the world's reference data lists them.
namespace DevBanks {

// The name of the bank with `id`; nothing when the world lists no such bank.
std::optional<QString> name(const DevWorld &world, const QString &id);

} // namespace DevBanks
