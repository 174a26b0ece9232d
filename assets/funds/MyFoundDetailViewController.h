/*
 * Declares a table page that is its own table's data source and delegate and also the data source
 * of the chart inside one of its cells. The three callback groups share the members at the end,
 * which replies fill and the callbacks read.
 */
#pragma once

#include "assets/funds/HeldFundTradeBar.h"
#include "assets/funds/MyFundModel.h"
#include "core/screens/PagedTableViewController.h"
#include "core/screens/TradeScreenOpener.h"
#include "funds/charts/TrendChartProfitViews.h"
#include "trading/models/DealItemModel.h"

#include "core/widgets/Ribbonel.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class FundDetailTableCell;
class MyFoundDetailHeadView;

// One fund held in the real account: its figures, and a switch between its chart and the user's trades in it.
// Buy and sale go through the money gate to the trading screens; the figures, chart and buttons are asked again
// every time the page shows.
class MyFoundDetailViewController : public PagedTableViewController, public TrendChartProfitViewsDataSource {
    Q_OBJECT
public:
    // Both the size asked for in a request and the mark by which a reply counts as a short page.
    static constexpr int RecordsPageSize = 20;

    TableView *tableView() const { return m_table; }
    // Both button getters reach through the trade bar, so they may be used only once viewDidLoad
    // has made it.
    Button *buyButton() const { return m_tradeBar->buyButton(); }
    Button *saleButton() const { return m_tradeBar->saleButton(); }
    MyFoundDetailHeadView *headView() const { return m_headView; }
    // Null until the table has asked for the header of section 2.
    Ribbonel *segment() const { return m_segment; }
    const MyFundModel &fundModel() const { return m_fundModel; }
    QStringList valueArray() const { return m_valueArray; }
    QStringList subScrArray() const { return m_subScrArray; }
    // Unwraps the stored records into a new list; changing it does not touch the page.
    QList<DealItemModel> dealRecords() const;

    // Reads the trade from the button's tag, so a button passed in must carry one of the trade
    // bar's tags.
    void clickAction(Button *btn);
    void rightAction() override;
    void segmentedControlChangedValue(int index);
    void refrashAction();
    void loadeMoreAction();

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

    int numberOfLineInTrendChartView(TrendChartProfitViews *chart) override;
    QColor colorForTrendChartViewAtIndex(TrendChartProfitViews *chart, int index) override;
    QString titleForTrendChartViewAtIndex(TrendChartProfitViews *chart, int index) override;
    int numberOfSubScriptForTrendChartView(TrendChartProfitViews *chart) override;
    QString subScriptForTrendChartViewAtIndex(TrendChartProfitViews *chart, int index) override;
    QString titleValueForTrendChartViewAtIndex(TrendChartProfitViews *chart, int index) override;
    QStringList arrayForTrendChartViewAtIndex(TrendChartProfitViews *chart, int index) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;

private:
    bool showsRecords() const;
    void requestDetail();
    void requestRecords();
    void fillHead();
    void fillFundRow(FundDetailTableCell *cell);
    void openTrade(TradeScreenOpener::Trade trade);

    TableView *m_table = nullptr;
    // Owning the bar does not mean owning its buttons: they are children of the page, and the bar
    // holds plain pointers to them.
    std::unique_ptr<HeldFundTradeBar> m_tradeBar;
    MyFoundDetailHeadView *m_headView = nullptr;
    // A QPointer, so it turns null if the segment is deleted while the page lives on.
    QPointer<Ribbonel> m_segment;
    // First the fund handed over, then the detail reply with the handed name, money type and code
    // kept.
    MyFundModel m_fundModel;
    // Filled together with m_subScrArray, one entry in each per chart point.
    QStringList m_valueArray;
    QStringList m_subScrArray;
    // Each entry wraps a DealItemModel, the form in which the base's paging helper is given them.
    QVariantList m_dealRecordArray;
    // The last page of the records came empty.
    bool m_recordsAtEnd = false;
};
