/*
 * Turns the raw strings of a fund reply into the texts, flags and row counts the fund page shows.
 * The functions are independent and keep no state, so they can be called in any order. Number
 * formatting and the mark for a missing value are left to FigureText.
 */
#include "funds/detail/FundFigures.h"

#include "core/toolbox/FigureText.h"

namespace {

QString slot(const QString &text) {
    return FigureText::orUnknown(text);
}

} // namespace

FundFigures::Status FundFigures::status(const QString &fundStatus) {
    bool ok = false;
    const int code = fundStatus.toInt(&ok);
    // Empty or non-numeric text must not reach the switch: toInt returns 0 on failure, and 0 is a
    // state that allows buying.
    if (!ok)
        return {};
    switch (code) {
    case 0:
        return {QStringLiteral("开放买入 开放卖出"), true};
    case 1:
        return {QStringLiteral("基金募集中"), true};
    case 2:
        return {QStringLiteral("暂停买入 暂停卖出"), false};
    case 4:
    case 8:
    case 9:
        return {QStringLiteral("暂不销售"), false};
    case 5:
        return {QStringLiteral("暂停买入 开放卖出"), false};
    case 6:
        return {QStringLiteral("开放买入 暂停卖出"), true};
    default:
        return {};
    }
}

QString FundFigures::netValueCaption(const QString &fundNetTime) {
    if (fundNetTime.isEmpty())
        return QStringLiteral("单位净值(--)");
    QString month = fundNetTime;
    QString day;
    // "20240315" loses its year and splits into "03" and "15". Text shorter than eight characters
    // is put whole into the month slot, and the day slot counts as missing.
    if (fundNetTime.size() >= 8) {
        const QString monthDay = fundNetTime.mid(4);
        month = monthDay.left(2);
        day = monthDay.mid(2);
    }
    // Passing both values to one arg() call fills them in a single pass, so a "%" inside the first
    // is not taken for a placeholder.
    return QStringLiteral("单位净值(%1-%2)").arg(slot(month), slot(day));
}

QString FundFigures::ranking(const QString &current, const QString &max) {
    return QStringLiteral("%1/%2").arg(slot(current), slot(max));
}

QString FundFigures::founded(const QString &yearNum) {
    return QStringLiteral("(已成立%1年)").arg(slot(yearNum));
}

QString FundFigures::lastRiseCaption(const QString &lastRiseName) {
    return lastRiseName.isEmpty() ? QStringLiteral("昨日涨幅") : lastRiseName;
}

QString FundFigures::orDash(const QString &value) {
    return slot(value);
}

QString FundFigures::percent(const QString &value) {
    return FigureText::percent(value);
}

QString FundFigures::fourDecimals(const QString &value) {
    return FigureText::decimals(value, 4);
}

QString FundFigures::feeRate(const QString &feeRate) {
    return percent(feeRate);
}

QString FundFigures::oldRate(const QString &oldRate) {
    return QString::asprintf("(原:%.2f%%)", double(oldRate.toFloat()));
}

QString FundFigures::phaseFeature(const QString &feature) {
    // The match is on exact text, so "1.0" is not "1" and gives an empty result.
    if (feature == QLatin1String("-1"))
        return QStringLiteral("熊市");
    if (feature == QLatin1String("0"))
        return QStringLiteral("震荡市");
    if (feature == QLatin1String("1"))
        return QStringLiteral("牛市");
    return {};
}

QString FundFigures::phaseRowBackground(int row) {
    // Row 0 is the header and takes the grey, which makes row 1, the first phase, white.
    return row % 2 ? QStringLiteral("ffffff") : QStringLiteral("f8f8f8");
}

bool FundFigures::showsScoreButton(const QString &yearNum) {
    // Both sides are floats, so "0.6" equals the limit and passes. Parsed as a double it would
    // fall just below 0.6f and fail. Text that is no number counts as 0.
    return yearNum.toFloat() >= 0.6f;
}

bool FundFigures::isOnWatchList(const QString &attention) {
    // The fraction is cut off, so "1.0" is on the list while "0.5", "0" and empty text are not.
    return int(attention.toDouble()) != 0;
}

QString FundFigures::watchListTitle(const QString &attention) {
    return isOnWatchList(attention) ? QStringLiteral("删除自选") : QStringLiteral("加自选");
}

int FundFigures::phaseRowCount(int phases, bool expanded) {
    if (phases < 4)
        return phases + 1;
    // Four phases give 5 rows folded (header, three phases, unfold row) and 6 expanded; three
    // phases give 4 rows either way.
    return expanded ? phases + 2 : 5;
}

QString FundFigures::archiveText(bool moneyFund) {
    return moneyFund ? QStringLiteral("基金概况,投资组合") : QStringLiteral("基金概况,投资组合,基金公告");
}
