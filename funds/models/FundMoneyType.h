#pragma once

#include <QString>

// What a fund's `fund_money_type` says it is: the wire writes "1" for a money fund, "2" for a guaranteed one and
// "-1" for a plan that was wound up, which has no fund page.
class FundMoneyType {
public:
    enum Kind { Ordinary, Money, Guaranteed, WoundUp };

    static Kind kindOf(const QString &fundMoneyType);
    static bool isMoneyFund(const QString &fundMoneyType) { return kindOf(fundMoneyType) == Money; }
};
