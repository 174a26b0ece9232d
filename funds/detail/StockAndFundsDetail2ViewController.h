#pragma once

#include "core/screens/PagedTableViewController.h"
#include "core/web/PageBridgeHost.h"
#include "core/widgets/TableRows.h"
#include "funds/detail/FundDetailData.h"
#include "platform/ActionSheet.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class BlueLable;
#include "funds/detail/FundDetailTitleView.h"
class LineLabel;
class PagingScrollView;
class QLabel;
class Ribbonel;
class StockAndFundsDetail2TableViewCell1_0;
class StockAndFundsDetail2TrendView1;
class StockAndFundsDetail2TrendView2;
class TrendChartPlusViw;
class TrendChartView1;
class WebView;
class WebViewBridge;

// The fund detail page: header figures, trend charts, intraday estimate, market phases and the rows leading to
// the fund's sub-pages, over a bottom bar with critiques, buy and watch list. Opened with passDic
// {"FundInfo": a DepositionPlan_FundInfo}. A money fund ("1") shows yields, a guaranteed fund ("2") a web page.
class StockAndFundsDetail2ViewController : public PagedTableViewController,
                                           public ActionSheetDelegate,
                                           public PageBridgeHost {
    Q_OBJECT
public:
    StockAndFundsDetail2ViewController();
    ~StockAndFundsDetail2ViewController() override;

    const FundDetailData &data() const { return m_data; }

    // Outlets.
    TableView *tableView() const { return m_table; }
    QWidget *buyView() const { return m_buyView; }
    Button *buyButton() const { return m_buyButton; }
    QLabel *buyButtonTitle() const { return m_buyButtonTitle; }
    Button *optionButton() const { return m_OptionButton; }
    Button *critiqueButton() const { return m_critiqueButton; }
    BlueLable *bbsNumLabel() const { return m_bbsNumLabel; }
    QLabel *rateLabel() const { return m_rateLabel; }
    QLabel *nowRateLB() const { return m_nowRateLB; }
    QLabel *originRateLB() const { return m_originRateLB; }
    QWidget *maxWithDrawContainer() const { return m_maxWithDrawContainer; }
    FundDetailTitleView *titleView() const { return m_titleView; }
    WebView *webView() const { return m_webView; }
    TrendChartView1 *trendChartView(int page) const { return m_trendCharts.at(page); }
    StockAndFundsDetail2TrendView1 *trendView1() const { return m_trendView1; }
    StockAndFundsDetail2TrendView2 *trendView2() const { return m_trendView2; }
    Ribbonel *segmentedControl1() const { return m_segmentedControl1; }
    PagingScrollView *scrollViewContainer() const;

    // Requests.
    void sendReqestData();
    void sendReqestDataForMoneyInfo();
    void sendReqestDataForProfitTrendWihtType(int months);
    void sendReqestDataForMoneyInfoTrendWihtType(int months);
    void sendReqestDataForfundValueEstimate();
    // Fetches the period shown on page 1, 2 or 3 of the trend area unless it is already there.
    void getData0(int page);

    // Actions.
    void btnAction(Button *sender);
    ActionSheet *showActionSheet(int tag);
    void goAhead();
    void toBuyInput();
    void toSimulateBuyInput();
    void requestAddOption();
    void requestDeleFund();

    // The guaranteed fund's web page answers its calls through the shared bridge (…ViewControllerWeb.cpp).
    FullScreenViewController *bridgeScreen() override { return this; }
    void reloadPage() override;
    void addOwnCalls(PageBridge &table) override;
    void riskTestClosed() override { reloadHeader(); }

    // Table.
    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;
    void didClickInView(Button *btn, QWidget *view) override;
    void segmentedControlChangedValue(int index);

    void clickedButtonAtIndex(ActionSheet *actionSheet, int buttonIndex) override;
    using PagedTableViewController::clickedButtonAtIndex;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void rightAction() override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;
    // While a watch-list change made here waits for the server's word, a fresh header is that word even when it
    // repeats the cached one.
    bool skipsRepeatedReply(const NetTask *task) const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildBottomBar();
    void layoutViews();
    void buildTitleView();
    void buildRightButton();
    void buildWebPage();
    void webViewDidFinishLoad();
    void didFailLoadWithError();
    void reportLoad();
    void hideFeeLabels();
    void send(const NetRequest &request, bool hud);

    void applyHeader(bool fromCache);
    void applyStatus(const QString &fundStatus);
    void setBuyOffered(bool offered, const QString &title);
    void reloadHeader();
    void updateTrendChart(int page);
    // The legend captions: date, yield and income of a money fund, else this fund, the HS300 and the average.
    void setTrendTitles(TrendChartView1 *chart) const;
    void updateEstimate();

    // Table parts.
    void buildTrendArea();
    void refreshTrendArea();
    void selectPeriodButton(int page);
    void trendScrollEnded();
    void contentScrollEnded();
    // The page's rows, section by section, built anew from the data and shown.
    void reloadTable();
    TableRows rows();
    TableViewCell *tagCell();
    qreal tagRowHeight() const;
    TableViewCell *figuresCell();
    TableViewCell *yearCell();
    TableViewCell *riseChanceCell();
    TableViewCell *drawdownCell();
    TableViewCell *trendCell(TableView *tableView);
    TableViewCell *phaseCell(int row, bool foldRow);
    TableViewCell *linkCell(const QString &title, const QString &value, bool lineAbove, qreal lineInset);
    void openCompany();
    void showMaxWithdraw();
    void pushSubPage(const QString &className);

    // Actions' parts.
    void signInThen(std::function<void()> next);
    void showCritiques();
    void pushCritiques();
    void report(const QString &event, bool withFund);
    int stackIndex() const;

    FundDetailData m_data;
    TableView *m_table = nullptr;
    TableRows m_rows;
    QWidget *m_buyView = nullptr;
    Button *m_buyButton = nullptr;
    QLabel *m_buyButtonTitle = nullptr;
    QLabel *m_rateLabel = nullptr;
    QLabel *m_nowRateLB = nullptr;
    QLabel *m_originRateLB = nullptr;
    QWidget *m_barBorder = nullptr;
    int m_buyLabelTopConstraints = 3;
    // Buying is offered only once a header said the fund is for sale, and never again once one said it is not.
    enum class BuyState { Unknown, Offered, Closed };
    BuyState m_buyState = BuyState::Unknown;
    // A watch-list change is out: taps on the toggle wait for its reply.
    bool m_watchListPending = false;
    // The watch-list state of the latest change; a cached header is older and must not undo it.
    QString m_attentionSet;
    Button *m_OptionButton = nullptr;
    Button *m_critiqueButton = nullptr;
    BlueLable *m_bbsNumLabel = nullptr;
    QWidget *m_maxWithDrawContainer = nullptr;
    QPointer<FundDetailTitleView> m_titleView;
    WebView *m_webView = nullptr;
    std::unique_ptr<WebViewBridge> m_bridge;

    QPointer<StockAndFundsDetail2TableViewCell1_0> m_cell1_0;
    StockAndFundsDetail2TrendView1 *m_trendView1 = nullptr;
    StockAndFundsDetail2TrendView2 *m_trendView2 = nullptr;
    Ribbonel *m_segmentedControl1 = nullptr;
    std::array<TrendChartView1 *, 4> m_trendCharts{};
};
