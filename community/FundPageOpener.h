#pragma once

#include <QString>

class FullScreenViewController;
struct DepositionPlan_FundInfo;

// Pushes the fund page for a fund reference or for a tapped fund link in community text.
class FundPageOpener {
public:
    FundPageOpener() = delete;

    static void open(FullScreenViewController *from, const DepositionPlan_FundInfo &fund);
    // Anything but a fund link does nothing.
    static void openLink(FullScreenViewController *from, const QString &address);
};
