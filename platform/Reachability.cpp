#include "platform/Reachability.h"

#include <QNetworkInformation>

Reachability *Reachability::shared()
{
    static Reachability reachability;
    return &reachability;
}

void Reachability::start()
{
    if (!m_backendLoaded)
        m_backendLoaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

bool Reachability::isReachable() const
{
    if (m_override)
        return *m_override;
    if (!m_backendLoaded)
        return true;
    const auto reachability = QNetworkInformation::instance()->reachability();
    return reachability != QNetworkInformation::Reachability::Disconnected;
}
