/*
 * Builds the sentences that describe charts in words. A line is reduced to its finite values, from
 * which the first, last, change and extremes are written by the caller's format; the other
 * functions join ready-made parts or write single numbers.
 */
#include "funds/charts/ChartSummary.h"

#include <QLocale>

#include <algorithm>

namespace {
const QString NoData = QStringLiteral("暂无数据");
} // namespace

QString ChartSummary::line(const QString &name, const QString &from, const QString &to, const QList<float> &values,
                           const Format &format) {
    QList<float> shown;
    // The order is kept, so first and last below are the first and last finite values.
    std::copy_if(values.cbegin(), values.cend(), std::back_inserter(shown), [](float v) { return qIsFinite(v); });
    const QString period = from.isEmpty() || to.isEmpty() ? QString() : QStringLiteral("%1至%2").arg(from, to);
    const QString head = QStringList{name, period}.join(u' ').trimmed();
    if (shown.isEmpty())
        return head.isEmpty() ? NoData : QStringLiteral("%1，%2").arg(head, NoData);
    const auto [lowest, highest] = std::minmax_element(shown.cbegin(), shown.cend());
    const float change = shown.last() - shown.first();
    QString changed = format(change);
    // percent() already puts a plus before a rise, amount() does not; the check avoids a double
    // sign.
    if (change > 0 && !changed.startsWith(u'+'))
        changed.prepend(u'+');
    // One arg() call fills all places in a single pass, so a percent sign inside a value is not
    // taken for a placeholder.
    return QStringLiteral("%1，起始%2，最新%3，变化%4，最高%5，最低%6")
        .arg(head, format(shown.first()), format(shown.last()), changed, format(*highest), format(*lowest));
}

QString ChartSummary::entries(const QList<std::pair<QString, QString>> &labelled) {
    QStringList said;
    for (const auto &[label, value] : labelled)
        said << QStringList{label, value}.join(u' ').trimmed();
    return said.isEmpty() ? NoData : said.join(QStringLiteral("，"));
}

QString ChartSummary::none() {
    return NoData;
}

QString ChartSummary::lines(const QStringList &lines) {
    return lines.isEmpty() ? NoData : lines.join(QStringLiteral("；"));
}

QString ChartSummary::percent(float value) {
    return QString::asprintf(value > 0 ? "+%.2f%%" : "%.2f%%", double(value));
}

QString ChartSummary::amount(float value) {
    return QLocale(QLocale::English).toString(double(value), 'f', 2);
}
