#pragma once

#include <QString>

// What a fund's `fund_money_type` says it is: the wire writes "1" for a money fund and "2" for a guaranteed one.
class FundMoneyType {
public:
    enum Kind { Ordinary, Money, Guaranteed };

    static Kind kindOf(const QString &fundMoneyType);
    static bool isMoneyFund(const QString &fundMoneyType) { return kindOf(fundMoneyType) == Money; }
};
