#pragma once

#include <QString>

class NavigationController;

// Pushes an agreement of the site in the web container's agreement mode ("proct"). Nothing opens without a stack to
// push on.
class AgreementPageOpener {
public:
    AgreementPageOpener() = delete;

    static void open(NavigationController *nav, const QString &address);
};
