#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class DevWorld;

// The first reply to each request key a signed-in account sent with a change, kept with a digest of the request it
// came with, as payment APIs keep theirs: the same request with the key again is answered with that reply, another
// request with it (another path, account or field) is refused. Only changes are kept.
// Bound: a key goes a day after it was kept by the world's clock, and an account keeps its newest MaxPerAccount at
// most, each a change's reply (a few hundred bytes) and a digest, so the table holds at most MaxPerAccount rows for
// each account that changed something in the last day.
namespace DevRequestKeys {

constexpr qint64 KeptFor = 24 * 60 * 60;
constexpr int MaxPerAccount = 1000;
// As long as a key may be: the app's keys are 128 random bits in 32 hexadecimal digits.
constexpr qsizetype MaxLength = 32;

// A reply as it went out: its status, content type and body.
struct Answer {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
};

struct Kept {
    QString account;
    // The digest of the request the key came with.
    QString request;
    Answer reply;
};

// What is kept of `key`, its reply's clock ("systime") as the world's stands now; nothing for a key not kept within
// the day.
std::optional<Kept> kept(const DevWorld &world, const QString &key);
// Keeps `reply` as the first to the account's `key`, sent with the request of digest `request`; a credential the
// reply hands out is left out of it, since the world keeps credentials only as hashes. Lets go of the keys beyond the
// bound.
void keep(DevWorld &world, const QString &key, const QString &account, const QString &request, const Answer &reply);

} // namespace DevRequestKeys
