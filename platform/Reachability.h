#pragma once

#include <optional>

// Whether the network is reachable, from the system's network information; unknown counts as reachable.
// The system's information is loaded by start(), which the app calls after its first frame; until then the
// network counts as reachable. Tests switch it with setOverride().
class Reachability {
public:
    static Reachability *shared();

    void start();
    bool isReachable() const;
    void setOverride(std::optional<bool> reachable) { m_override = reachable; }

private:
    Reachability() = default;
    std::optional<bool> m_override;
    bool m_started = false;
};
