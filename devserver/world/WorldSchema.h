#pragma once

// Every table of the development world in one place: its clock and reference data, the people, funds and their
// series, programmes, watch lists, posts and accounts, the books of money, the request keys and the simulated
// accounts.
namespace WorldSchema {

// Raised with every change to a table, so that a world kept by a server of another layout is not read as this one.
constexpr int Version = 6;
// The layout before this one, which kept its request keys otherwise and was the same in every other table: such a
// world keeps all else and makes its request keys anew, a day's worth that no client's retry outlives.
constexpr int KeysOtherwise = 5;

// The statements that create whichever of the tables a world lacks.
extern const char *const Tables;

} // namespace WorldSchema
