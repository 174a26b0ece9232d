/*
 * Relays change and session-end notices as signals; a post that names no change emits nothing.
 */
#include "core/net/ChangeNotice.h"

ChangeNotice *ChangeNotice::shared() {
    static ChangeNotice notice;
    return &notice;
}

void ChangeNotice::endSession() {
    Q_EMIT sessionEnded();
}

void ChangeNotice::post(Kinds kinds, const QObject *origin) {
    if (kinds)
        Q_EMIT changed(kinds, origin);
}
