#pragma once

#include <QString>

class FullScreenViewController;

// Pushes the fund page for a tapped fund link in community text; anything but a fund link does nothing.
class FundLinkOpener {
public:
    FundLinkOpener() = delete;

    static void open(FullScreenViewController *from, const QString &address);
};
