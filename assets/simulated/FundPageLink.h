#pragma once

#include <QString>

class FullScreenViewController;

// Opens the fund page of a simulated holding or order on the screen's navigation stack.
namespace FundPageLink {

void push(FullScreenViewController *from, const QString &code, const QString &name, const QString &moneyType);

} // namespace FundPageLink
