#pragma once

#include <QString>

class Pricing;

// A fund's net value, in ten-thousandths of a yuan a share. It has no arithmetic and gives no number: what money or
// shares come to at a net value is Pricing's alone, and a page writes it as its text.
class NetValue {
public:
    // 1.0000, a fund's value before its first day.
    constexpr NetValue() = default;
    constexpr explicit NetValue(qint64 tenThousandths)
        : m_tenThousandths(tenThousandths) {}

    // "1.2345", as every page shows it.
    QString text() const;

private:
    friend class Pricing;
    qint64 m_tenThousandths = 10000;
};
