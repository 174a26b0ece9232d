#pragma once

#include <QString>

// The account's own numbers as they leave the server: the whole numbers prove their owner (a trade password's reset
// asks for both), so the world keeps them and the wire carries them only as the app's screens show them.
namespace AccountWire {

// The bound card's number as banks print it, its last four digits alone; empty stays empty.
QString printedCard(const QString &number);

// The identity number as the screens show it, its first ten and last five characters around seven stars, which the
// screens' own masking leaves as it is. A shorter number keeps its length, its middle third starred, so the screens'
// tests of a number's length read what they did.
QString printedIdentity(const QString &number);

} // namespace AccountWire
