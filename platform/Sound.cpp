/*
 * Derives an id from the path's hash with the lowest bit set, so only an empty path gives 0, which
 * playing ignores.
 */
#include "platform/Sound.h"

#include <QHash>

namespace {
int played = 0;
}

quint32 Sound::createSystemSound(const QString &path) {
    return path.isEmpty() ? 0 : quint32(qHash(path) | 1u);
}

void Sound::playSystemSound(quint32 soundId) {
    if (soundId != 0)
        ++played;
}

int Sound::playedCount() {
    return played;
}
