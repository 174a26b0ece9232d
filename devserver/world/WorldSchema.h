#pragma once

#include "devserver/world/Sql.h"

// Every table of the development world in one place: its clock and reference data, the people, funds and their
// series, programmes, watch lists, posts and accounts, the books of money, the request keys and the simulated
// accounts.
namespace WorldSchema {

// Raised with every change to a table, so that a world kept by a server of another layout is not read as this one.
constexpr int Version = 10;

// The statements that create whichever of the tables a world lacks.
extern const Sql Tables;

} // namespace WorldSchema
