#pragma once

#include "core/screens/PagedTableViewController.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "funds/models/ProfitInfo.h"
#include "platform/PieChartView.h"
#include "programmes/models/DepostionPlanInfo1.h"

#include <QPointer>
#include <QSet>

class DepositionPlanFooterView;
class DepositionPlanTableViewCell2;
class DepositionPlanTableViewCell3;
class RedLabel;
class TrendChartView;

// One programme's page: introduction, figures, expected rate and drawdown, its trend against the HS300 over four
// periods, the pie and rows of its funds, a watch toggle and the buy button. Opened with passDic
// {"programmeId", "programmeName"}.
class DepositionPlanViewController : public PagedTableViewController, public PieChartDataSource {
    Q_OBJECT
public:
    static const QStringList SliceColors;
    static constexpr qreal FoldedIntroductionHeight = 78;
    static constexpr int Periods = 4;

    // The introduction row's height for a text of measured height `textHeight` (0 for no text).
    static qreal introductionRowHeight(qreal textHeight, bool expanded);

    const DepostionPlanInfo1 &depostionPlanInfo1() const { return m_depostionPlanInfo1; }
    const QList<DepositionPlan_FundInfo> &fundInfoList() const { return m_fundInfoList; }
    // Period 1 month, 2 quarter, 3 half year, 4 year.
    const QList<ProfitInfo> &profitList(int period) const { return m_slots[period - 1].series; }
    TrendChartView *trendChartView(int period) const;
    DepositionPlanTableViewCell2 *trendCell() const;
    DepositionPlanTableViewCell3 *pieCell() const;
    Button *morePlanBtn() const { return m_morePlanBtn; }
    Button *buyBtn() const { return m_buyBtn; }
    RedLabel *numOfPeople() const { return m_numOfPeople; }
    QWidget *maxWithDrawContainer() const { return m_maxWithDrawContainer; }
    bool isLoadeMoreBtnSelected() const { return m_isLoadeMoreBtnSelected; }

    void btnAction(Button *btn);
    void segmentedControlChangedValue(int index);
    // Loads a period by tab index (0 month .. 3 year): each period is asked for once while empty.
    void getData(int tab);

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

    int numberOfSlicesInPieChart(PieChartView *pieChart) override;
    qreal valueForSliceAtIndex(PieChartView *pieChart, int index) override;
    QColor colorForSliceAtIndex(PieChartView *pieChart, int index) override;
    QString descriptionForPieChart(PieChartView *pieChart) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    struct PeriodSlot {
        QList<ProfitInfo> series;
        QString hsProfit;
        QString pgProfit;
        QPointer<TrendChartView> chart;
    };

    void buildBottomBar();
    void requestProgramme();
    void setWatched(bool watched);
    void showSlot(int period);
    void trendScrolled();
    void showMaxWithdraw();
    void pushAmountEntry();
    QString programmeId() const;
    TableViewCell *introductionCell(const IndexPath &indexPath);
    TableViewCell *trendRow();
    TableViewCell *pieRow();
    qreal pieRowHeight() const;

    DepostionPlanInfo1 m_depostionPlanInfo1;
    // The introduction's height at the row's width, measured once per reply.
    qreal m_introductionHeight = 0;
    QList<DepositionPlan_FundInfo> m_fundInfoList;
    PeriodSlot m_slots[Periods];
    QSet<int> m_periodsInFlight;
    QPointer<DepositionPlanTableViewCell2> m_cell2;
    QPointer<DepositionPlanTableViewCell3> m_cell3;
    QPointer<DepositionPlanFooterView> m_footer;
    Button *m_morePlanBtn = nullptr;
    Button *m_buyBtn = nullptr;
    QWidget *m_useThePlanView = nullptr;
    RedLabel *m_numOfPeople = nullptr;
    QWidget *m_maxWithDrawContainer = nullptr;
    bool m_isLoadeMoreBtnSelected = false;
    bool m_watchPending = false;
};
