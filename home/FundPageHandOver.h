#pragma once

#include <QString>

class NavigationController;

// Opens the fund page for a fund of a list, as every list of this folder does.
class FundPageHandOver {
public:
    static void push(NavigationController *nav, const QString &code, const QString &name, const QString &moneyType);
};
