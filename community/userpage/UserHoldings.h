#pragma once

#include "community/models/AttenHoldeInfo.h"
#include "funds/charts/TrendChartViews.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

// The portfolio the "组合" segment shows: its summary, the held funds and the return against the HS300 index,
// which it hands to the chart line by line.
class UserHoldings : public TrendChartViewsDataSource {
public:
    // Everything from one holdings reply; the two series are cut to the shorter one.
    void take(const QJsonObject &result);
    // Funds and series go; the summary stays until the next reply.
    void clear();

    AttenHoldeInfo &info() { return m_info; }
    const AttenHoldeInfo &info() const { return m_info; }
    const QList<AttenHoldFundInfo> &funds() const { return m_funds; }
    bool hasPortfolio() const { return !m_info.first_time.isEmpty(); }
    bool hasSeries() const { return !m_ownPoints.isEmpty(); }

    int numberOfLineInTrendChartView(TrendChartViews *chart) override;
    QColor colorForTrendChartViewAtIndex(TrendChartViews *chart, int index) override;
    QString titleForTrendChartViewAtIndex(TrendChartViews *chart, int index) override;
    int numberOfSubScriptForTrendChartView(TrendChartViews *chart) override;
    QString subScriptForTrendChartViewAtIndex(TrendChartViews *chart, int index) override;
    QString titleValueForTrendChartViewAtIndex(TrendChartViews *chart, int index) override;
    QStringList arrayForTrendChartViewAtIndex(TrendChartViews *chart, int index) override;

private:
    AttenHoldeInfo m_info;
    QList<AttenHoldFundInfo> m_funds;
    QStringList m_ownPoints;
    QStringList m_indexPoints;
    QStringList m_subscripts;
    QString m_countProfit = QStringLiteral("0");
    QString m_hsProfit = QStringLiteral("0");
};
