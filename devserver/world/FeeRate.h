#pragma once

#include <QtGlobal>

class Pricing;

// A fee's rate, in ten-thousandths of the money. It has no arithmetic: the fee it comes to is Pricing's alone.
class FeeRate {
public:
    constexpr FeeRate() = default;
    constexpr explicit FeeRate(qint64 tenThousandths)
        : m_tenThousandths(tenThousandths) {}

private:
    friend class Pricing;
    qint64 m_tenThousandths = 0;
};
