#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// What a chart says, in words, for a screen reader: a line's name, its period, its first and last value, the change
// between them, its highest and its lowest; or each bar's, slice's or row's label with its value.
namespace ChartSummary {

using Format = std::function<QString(float value)>;

// The line `name` over `values` from `from` to `to`, each value written by `format`; values that are no number
// are left out.
QString line(const QString &name, const QString &from, const QString &to, const QList<float> &values,
             const Format &format);

// Each label with its value, in their order: "贵州茅台 8.50%，宁德时代 6.20%"; "暂无数据" for none.
QString entries(const QList<std::pair<QString, QString>> &labelled);

// What a chart with nothing to show says: "暂无数据".
QString none();
// Each line's words, one after another; none() for no line.
QString lines(const QStringList &lines);

// A rate as the charts write it: "+1.23%".
QString percent(float value);
// An amount in yuan: "12,345.67".
QString amount(float value);

} // namespace ChartSummary
