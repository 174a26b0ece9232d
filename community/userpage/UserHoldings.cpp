#include "community/userpage/UserHoldings.h"

#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"

namespace {

const QStringList TrendColors{QStringLiteral("ef443d"), QStringLiteral("53a3ed"), QStringLiteral("fb9402")};
const QStringList TrendTitles{QStringLiteral("总收益"), QStringLiteral("沪深300")};

// Text that comes out empty becomes "0", so the total parsed from it later is a plain zero.
QString zeroIfEmpty(const QJsonValue &value) {
    const QString text = Utils::getNotNilString(value.toVariant());
    return text.isEmpty() ? QStringLiteral("0") : text;
}

} // namespace

void UserHoldings::take(const QJsonObject &result) {
    m_info = Utils::objectWithDictionary<AttenHoldeInfo>(result);
    m_funds = ReplyModels::listOf<AttenHoldFundInfo>(result.value(QStringLiteral("fund_list")));
    m_hsProfit = zeroIfEmpty(result.value(QStringLiteral("hs_profit")));
    m_countProfit = zeroIfEmpty(result.value(QStringLiteral("count_profit")));
    const QList<HS300Model> index = ReplyModels::listOf<HS300Model>(result.value(QStringLiteral("hs300")));
    const QList<ProfitRiseRate> own =
        ReplyModels::listOf<ProfitRiseRate>(result.value(QStringLiteral("profit_rise_rate")));
    // The loop below appends, so without this reset a second reply would be drawn after the first.
    m_ownPoints.clear();
    m_indexPoints.clear();
    m_subscripts.clear();
    // Entries are paired by position, not by date: with 30 index entries and 28 own ones, 28 pairs
    // are kept, labelled with the index's dates.
    for (qsizetype i = 0; i < qMin(index.size(), own.size()); ++i) {
        m_indexPoints.append(index.at(i).hspoint);
        m_ownPoints.append(own.at(i).point);
        m_subscripts.append(index.at(i).Date);
    }
}

void UserHoldings::clear() {
    m_funds.clear();
    m_ownPoints.clear();
    m_indexPoints.clear();
    m_subscripts.clear();
}

int UserHoldings::numberOfLineInTrendChartView(TrendChartViews *) {
    return 2;
}

QColor UserHoldings::colorForTrendChartViewAtIndex(TrendChartViews *, int index) {
    return Utils::getHexColor(TrendColors.value(index));
}

QString UserHoldings::titleForTrendChartViewAtIndex(TrendChartViews *, int index) {
    return TrendTitles.value(index);
}

int UserHoldings::numberOfSubScriptForTrendChartView(TrendChartViews *) {
    return int(m_subscripts.size());
}

QString UserHoldings::subScriptForTrendChartViewAtIndex(TrendChartViews *, int index) {
    return m_subscripts.value(index);
}

QString UserHoldings::titleValueForTrendChartViewAtIndex(TrendChartViews *, int index) {
    // "%f" gives six decimals: "12.5" is shown as "12.500000", and text that is no number as
    // "0.000000".
    return QString::asprintf("%f", (index == 0 ? m_countProfit : m_hsProfit).toDouble());
}

QStringList UserHoldings::arrayForTrendChartViewAtIndex(TrendChartViews *, int index) {
    return index == 0 ? m_ownPoints : m_indexPoints;
}
