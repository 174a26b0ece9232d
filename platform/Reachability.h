#pragma once

#include <optional>

// Whether the network is reachable, from the system's network information; unknown counts as reachable.
// Tests switch it with setOverride().
class Reachability
{
public:
    static Reachability *shared();

    bool isReachable() const;
    void setOverride(std::optional<bool> reachable) { m_override = reachable; }

private:
    Reachability();
    std::optional<bool> m_override;
    bool m_backendLoaded = false;
};
