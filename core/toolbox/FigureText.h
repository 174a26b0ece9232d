#pragma once

#include <QString>

// How a screen writes a figure it may not have. A figure the server did not give, or that has not come yet, shows
// "--", never a zero that would pass for a real one.
class FigureText {
public:
    static const QString Unknown;

    static QString orUnknown(const QString &text);
    // Two decimals with thousands commas.
    static QString money(const QString &value);
    // Two decimals and a percent sign. Rates and net values are read as the server's single-precision figures.
    static QString percent(const QString &value);
    // A plain number with `places` decimals.
    static QString decimals(const QString &value, int places);
};
