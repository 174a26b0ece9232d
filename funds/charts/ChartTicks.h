#pragma once

// Grid lines on round values, so that no two of a chart's labels read alike, however small the span.
namespace ChartTicks {

// The smallest round step (1, 2, 2.5 or 5 times a power of ten) of at least `rough`; 0 for a rough step that is not
// a positive number.
double roundStep(double rough);

// The fewest decimals, at least `atLeast`, that write neighbouring multiples of `step` apart: exactly for a round
// step ("1.7025" for 0.0025), one digit more than tells them apart for any other.
int decimals(double step, int atLeast);

// A grid of `cells` cells on a round step that holds `low` to `high` strictly inside it, the spare cells shared
// above and below; a flat span is widened by `pad` either way first.
struct Grid {
    double top = 0;
    double step = 0;
    int cells = 0;
    double bottom() const { return top - cells * step; }
};
Grid grid(double low, double high, int cells, double pad);

} // namespace ChartTicks
