#include "funds/charts/ChartTicks.h"

#include <cmath>

namespace {

// How near a line, in steps, a value counts as lying on it: the charts' values are floats.
constexpr double OnLine = 1e-4;

} // namespace

double ChartTicks::roundStep(double rough) {
    if (!(rough > 0) || !std::isfinite(rough))
        return 0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
        // A rough step a hair above a round one, as a float leaves it, is that one.
        if (mantissa * power * (1 + 1e-9) >= rough)
            return mantissa * power;
    }
    return 10 * power;
}

int ChartTicks::decimals(double step, int atLeast) {
    if (!(step > 0) || !std::isfinite(step))
        return atLeast;
    int digits = atLeast;
    for (; digits < atLeast + 15; ++digits) {
        const double scaled = step * std::pow(10.0, digits);
        if (std::abs(scaled - std::round(scaled)) < 1e-3 * std::max(1.0, scaled) && std::round(scaled) >= 1)
            break;
        if (scaled >= 10)
            break;
    }
    return digits;
}

ChartTicks::Grid ChartTicks::grid(double low, double high, int cells, double pad) {
    if (!std::isfinite(low) || !std::isfinite(high) || high < low || cells < 3)
        return {};
    if (high == low) {
        low -= pad;
        high += pad;
    }
    double step = roundStep((high - low) / cells);
    while (step > 0 && std::isfinite(step)) {
        // The nearest lines strictly below the lowest value and above the highest.
        const double below = std::ceil(low / step - OnLine) - 1;
        const double above = std::floor(high / step + OnLine) + 1;
        const double spare = cells - (above - below);
        if (spare >= 0) {
            // Counted from 0, so the line on 0 is exactly 0; an odd spare cell goes on top, where the last value's
            // bubble stands.
            const double top = above + (spare - std::floor(spare / 2));
            return {top * step, step, cells};
        }
        step = roundStep(step * 1.01);
    }
    return {};
}
