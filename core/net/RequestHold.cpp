/*
 * Holds requests back as single-shot connections to released().
 */
#include "core/net/RequestHold.h"

RequestHold *RequestHold::shared() {
    static RequestHold hold;
    return &hold;
}

void RequestHold::hold() {
    m_holding = true;
}

void RequestHold::release() {
    // Cleared before the signal, or a resent request would find the hold still on and queue again.
    if (!std::exchange(m_holding, false))
        return;
    Q_EMIT released();
}

void RequestHold::afterRelease(QObject *context, std::function<void()> send) {
    connect(this, &RequestHold::released, context, std::move(send), Qt::SingleShotConnection);
}
