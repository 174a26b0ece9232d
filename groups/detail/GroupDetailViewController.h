#pragma once

#include "community/userpage/AttentionUserTableViewCell1_1.h"
#include "funds/charts/TrendChartViews.h"
#include "groups/GroupTableScreen.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QStringList>

// "组合详情": a group's description (folded to four lines), its profit figures, its profit against the 沪深300
// and its latest holdings change, which opens the rebalance screen. Every figure is a fixed demonstration value.
class GroupDetailViewController : public GroupTableScreen, public TrendChartViewsDataSource {
    Q_OBJECT
public:
    static const QString Description;

    bool isExtendContent() const { return m_isExtendContent; }
    AttentionUserTableViewCell1_1 *cell1_1() const { return m_cell1_1; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

    // Any cell button (the head row's) folds or unfolds the description.
    using GroupTableScreen::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

    int numberOfLineInTrendChartView(TrendChartViews *chart) override;
    QColor colorForTrendChartViewAtIndex(TrendChartViews *chart, int index) override;
    QString titleForTrendChartViewAtIndex(TrendChartViews *chart, int index) override;
    int numberOfSubScriptForTrendChartView(TrendChartViews *chart) override;
    QString subScriptForTrendChartViewAtIndex(TrendChartViews *chart, int index) override;
    QString titleValueForTrendChartViewAtIndex(TrendChartViews *chart, int index) override;
    QStringList arrayForTrendChartViewAtIndex(TrendChartViews *chart, int index) override;

protected:
    void viewDidLoad() override;

private:
    void fadeInHeadRow();

    bool m_isExtendContent = false;
    QPointer<AttentionUserTableViewCell1_1> m_cell1_1;
    QList<QColor> m_trendColors;
    QStringList m_trendTitles;
    QStringList m_profit_rise_rateArray;
    QStringList m_hs300Aray;
    QStringList m_trendSubscriptTitleValues;
};
