/*
 * Answers with the override if one is set, else true until start() has run, else what Network
 * reports.
 */
#include "platform/Reachability.h"

#include "platform/Network.h"

Reachability *Reachability::shared() {
    static Reachability reachability;
    return &reachability;
}

void Reachability::start() {
    Network::shared()->startReachability();
    m_started = true;
}

bool Reachability::isReachable() const {
    if (m_override)
        return *m_override;
    return !m_started || Network::shared()->isReachable();
}
