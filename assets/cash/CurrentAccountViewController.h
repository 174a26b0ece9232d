#pragma once

#include "assets/cash/CurrentAccountInfo.h"
#include "core/screens/PagedTableViewController.h"
#include "funds/charts/TrendChartViewsPlus.h"

#include <QStringList>

// "zev", the cash account: its balance and income over the seven-day-yield chart of the fund behind it, with
// top-up (tag 0) and withdraw (tag 1) behind the real-name gate, and its movements under "记录". The figures and
// the chart are asked again every time the page shows, so a transfer just made shows on return.
class CurrentAccountViewController : public PagedTableViewController, public TrendChartViewsPlusDataSource {
    Q_OBJECT
public:
    static const QString HelpMessage;
    static constexpr int ChargeTag = 0;
    static constexpr int WithdrawTag = 1;
    static constexpr int HelpAlertTag = 1000;

    TableView *tableView() const { return m_table; }
    Button *chargeButton() const { return m_chargeButton; }
    Button *withdrawButton() const { return m_withdrawButton; }
    const CurrentAccountInfo &currentAccountInfo() const { return m_currentAccountInfo; }
    QStringList valueArray() const { return m_valueArray; }
    QStringList subScrArray() const { return m_subScrArray; }

    void btnAction(Button *btn);
    void rightAction() override;

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

    int numberOfLineInTrendChartView(TrendChartViewsPlus *chart) override;
    QColor colorForTrendChartViewAtIndex(TrendChartViewsPlus *chart, int index) override;
    QString titleForTrendChartViewAtIndex(TrendChartViewsPlus *chart, int index) override;
    int numberOfSubScriptForTrendChartView(TrendChartViewsPlus *chart) override;
    QString subScriptForTrendChartViewAtIndex(TrendChartViewsPlus *chart, int index) override;
    QString titleValueForTrendChartViewAtIndex(TrendChartViewsPlus *chart, int index) override;
    QStringList arrayForTrendChartViewAtIndex(TrendChartViewsPlus *chart, int index) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;

private:
    void requestAssets();
    void openCharge(const QString &builder);

    TableView *m_table = nullptr;
    Button *m_chargeButton = nullptr;
    Button *m_withdrawButton = nullptr;
    CurrentAccountInfo m_currentAccountInfo;
    bool m_hasInfo = false;
    QStringList m_valueArray;
    QStringList m_subScrArray;
};
