#pragma once

#include <QString>
#include <QVariant>

class NavigationController;

// Pushes the fund page ("StockAndFundsDetail2ViewController"), the page every fund row of the app opens, handing it
// the fund as a DepositionPlan_FundInfo under "FundInfo". Nothing opens without a stack to push on.
class FundPageOpener {
public:
    static const QString ScreenName;

    FundPageOpener() = delete;

    // The fund by its code, name and kind ("fund_money_type"); `changeDate` is the trend period in months to show
    // first, empty for the page's default.
    static void open(NavigationController *nav, const QString &code, const QString &name, const QString &moneyType,
                     const QString &changeDate = QString());
    // The same with the fund reference already made, every field of it handed over.
    static void openReference(NavigationController *nav, const QVariant &fundInfo);
};
