#pragma once

#include <QList>
#include <QString>

#include <functional>

// What a chart's line says, in words, for a screen reader: its name, its period, its first and last value, the
// change between them, its highest and its lowest.
namespace ChartSummary {

using Format = std::function<QString(float value)>;

// The line `name` over `values` from `from` to `to`, each value written by `format`; values that are no number
// are left out.
QString line(const QString &name, const QString &from, const QString &to, const QList<float> &values,
             const Format &format);

// A rate as the charts write it: "+1.23%".
QString percent(float value);
// An amount in yuan: "12,345.67".
QString amount(float value);

} // namespace ChartSummary
