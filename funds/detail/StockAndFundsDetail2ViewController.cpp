/*
 * Loads the fund detail page and keeps it up to date: the fund's kind picks the requests, and the
 * replies fill the title, bottom bar, charts and rows. Requests leave through send() and come back
 * in processTask(), which sorts them by ident, stores the result in m_data and refreshes the views
 * from there. The bottom bar is placed by hand in layoutViews(), so a change in the fee line needs
 * another call to it. Two pieces of state outlive a single reply: m_attentionSet for the watch
 * list and m_buyState for buying.
 */
#include "funds/detail/StockAndFundsDetail2ViewController.h"
#include "core/toolbox/OutsideText.h"
#include "core/widgets/CellKit.h"

#include "core/api/FundApi.h"
#include "core/api/OptionalApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/web/WebViewBridge.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/charts/TrendChartPlusViw.h"
#include "funds/charts/TrendChartView1.h"
#include "funds/detail/FundDetailTitleView.h"
#include "funds/detail/FundFigures.h"
#include "funds/detail/StockAndFundsDetail2TrendView2.h"
#include "funds/detail/TrendPeriod.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/WebView.h"
#include "platform/WhiteSurface.h"

#include <QLabel>

namespace {

constexpr int BottomBarHeight = 50;
constexpr int SideButtonWidth = 95;

} // namespace

// m_data starts with an empty fund because passDic is read only in viewDidLoad().
StockAndFundsDetail2ViewController::StockAndFundsDetail2ViewController()
    : PagedTableViewController()
    , m_data(DepositionPlan_FundInfo()) {}

StockAndFundsDetail2ViewController::~StockAndFundsDetail2ViewController() = default;

// The order matters here: m_data comes first because the kind and the fund code steer the rest,
// the bottom bar must exist before hideFeeLabels() touches its labels, and the web page must exist
// before buildTitleView() names it.
void StockAndFundsDetail2ViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    // Without a "FundInfo" entry of this type, value() yields a default-constructed fund rather
    // than an error.
    m_data = FundDetailData(passDic().value(QStringLiteral("FundInfo")).value<DepositionPlan_FundInfo>());

    m_table = CellKit::table(this);
    buildBottomBar();
    buildTrendArea();

    m_maxWithDrawContainer = new QWidget(this);
    m_maxWithDrawContainer->hide();

    const int months = TrendPeriod::monthsForChangeDate(m_data.fundInfo.changeDate);
    switch (m_data.kind()) {
    case FundMoneyType::Money:
        hideFeeLabels();
        sendReqestDataForMoneyInfo();
        // Only an answer of 2 or more months asks for a history series here; otherwise the header
        // request goes out alone.
        if (months >= 2)
            sendReqestDataForMoneyInfoTrendWihtType(months);
        break;
    // The web page takes the table's place, but the header is still requested, since its reply
    // fills the subtitle, the critique count, the watch-list button and the buy button.
    case FundMoneyType::Guaranteed:
        m_table->hide();
        buildWebPage();
        sendReqestData();
        OrvexStatistician::event(QStringLiteral("clickReservedFundDetail"),
                                 {{QStringLiteral("userID"), User::shareInstance()->userId}});
        break;
    case FundMoneyType::Ordinary:
    case FundMoneyType::WoundUp:
        sendReqestData();
        if (months >= 2)
            sendReqestDataForProfitTrendWihtType(months);
        break;
    }

    // The header says whether the viewer watches the fund, and counts its critiques. A critique or reply written on
    // the fund's feeds, or a sign-in, reloads it through this notice alone, once, as the page shows again.
    reloadOnChange(ChangeNotice::WatchList | ChangeNotice::Feeds | ChangeNotice::Session, [this] { reloadHeader(); });
    buildTitleView();
    buildRightButton();
    // The rows show from the start, empty until the header fills them, and stay after a failed header. A cached
    // header comes on the next turn of the event loop, ahead of this: the rows are then built once, with it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_table->numberOfSections() == 0)
                reloadTable();
        },
        Qt::QueuedConnection);
    OrvexStatistician::event(QStringLiteral("fundDetail"), {{QStringLiteral("userID"), User::shareInstance()->userId}});
}

// Colours come from palettes and the buy button's own fill: a style sheet here would send the whole bar, and
// every label in it, through the style sheet engine when the page first shows.
void StockAndFundsDetail2ViewController::buildBottomBar() {
    // The buy area is built before the bar that will hold it, so it starts as a child of the page
    // and moves into the bar at the end of this method.
    m_buyView = new QWidget(this);

    m_buyButton = new Button(m_buyView);
    m_buyButton->setTag(1);
    const auto whiteLabel = [this](const QString &text, int pixelSize) {
        auto *label = new Label(text, m_buyView);
        label->setFont(Fonts::system(pixelSize));
        // The labels lie over the buy button as its siblings. Were they to take mouse events, a
        // press on the text would not reach the button.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setTextColor(QColor(0xffffff));
        return label;
    };
    auto *title = whiteLabel(QStringLiteral("购买"), 16);
    title->setAlignment(Qt::AlignCenter);
    m_buyButtonTitle = title;
    m_rateLabel = whiteLabel(QStringLiteral("费率"), 11);
    m_nowRateLB = whiteLabel(QString(), 11);
    auto *originRate = whiteLabel(QString(), 11);
    originRate->setTextColor(QColor(0xfcd9d7));
    // The old rate arrives as markup with a strike-through tag, which plain text would show
    // literally.
    originRate->setTextFormat(Qt::RichText);
    m_originRateLB = originRate;

    auto *bar = new QWidget(this);
    WhiteSurface::apply(bar);
    m_barBorder = new QWidget(bar);
    // A plain QWidget child paints its palette's Window colour only with this flag on; without it
    // the line would not show.
    m_barBorder->setAutoFillBackground(true);
    QPalette borderColours = m_barBorder->palette();
    borderColours.setColor(QPalette::Window, QColor(0xdedede));
    m_barBorder->setPalette(borderColours);
    m_critiqueButton = new Button(QStringLiteral("评论"), bar);
    // The tags 0 (critiques), 1 (buy) and 2 (watch list) are what btnAction() switches on, so they
    // must change together with it.
    m_critiqueButton->setTag(0);
    m_critiqueButton->setFont(Fonts::system(14));
    m_critiqueButton->setTitleColor(QColor(0x666666));
    m_critiqueButton->setImage(Image::named(QStringLiteral("评论"), QSize(18, 18)));
    m_bbsNumLabel = new BlueLable(bar);
    m_bbsNumLabel->setFont(Fonts::system(10));
    m_bbsNumLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_OptionButton = new Button(QStringLiteral("加自选"), bar);
    m_OptionButton->setTag(2);
    m_OptionButton->setFont(Fonts::system(14));
    m_OptionButton->setTitleColor(QColor(0x666666));
    m_OptionButton->setImage(Image::named(QStringLiteral("自选星"), QSize(18, 18)));
    for (Button *button : {m_critiqueButton, m_buyButton, m_OptionButton})
        connect(button, &Button::clicked, this, [this, button] { btnAction(button); });
    // layoutViews() reaches the bar through m_buyView's parent, so the buy area must stay a direct
    // child of it.
    m_buyView->setParent(bar);
    // Buying starts greyed out and disabled, and stays so until applyStatus() sees a status that
    // allows it.
    setBuyOffered(false, QStringLiteral("购买"));
}

// Sets the enabled state, the caption and the fill together, so that a grey button is also one
// that takes no clicks.
void StockAndFundsDetail2ViewController::setBuyOffered(bool offered, const QString &title) {
    m_buyButton->setEnabled(offered);
    m_buyButtonTitle->setText(title);
    m_buyButton->setBackgroundColor(offered ? QColor(0xef443d) : QColor(0x999999));
}

void StockAndFundsDetail2ViewController::resizeEvent(QResizeEvent *event) {
    PagedTableViewController::resizeEvent(event);
    layoutViews();
}

// Places the views from the current size. It can run from a resize before the views are built,
// hence the null checks. At a width of 375 the side areas take 95 each and the buy area gets 375 -
// 190 = 185.
void StockAndFundsDetail2ViewController::layoutViews() {
    const int w = width();
    const int contentHeight = height() - BottomBarHeight;
    if (m_table)
        m_table->setGeometry(0, 0, w, contentHeight);
    if (m_webView)
        m_webView->setGeometry(0, 0, w, contentHeight);
    if (m_maxWithDrawContainer) {
        m_maxWithDrawContainer->setGeometry(rect());
        // Direct children of the overlay are stretched to fill it; deeper descendants are left to
        // their own parents.
        for (QWidget *child : m_maxWithDrawContainer->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->setGeometry(m_maxWithDrawContainer->rect());
    }
    // buildBottomBar() makes all the views used below in one go, so this one pointer stands for
    // the rest.
    if (!m_buyView)
        return;
    QWidget *bar = m_buyView->parentWidget();
    bar->setGeometry(0, contentHeight, w, BottomBarHeight);
    m_barBorder->setGeometry(0, 0, w, 1);
    const int buyWidth = w - 2 * SideButtonWidth;
    m_critiqueButton->setGeometry(0, 0, SideButtonWidth - 8, BottomBarHeight);
    // The count starts at 73 and ends at 95, overlapping the last 14 pixels of the critique
    // button, which ends at 87. Clicks there still reach the button because the label ignores the
    // mouse.
    m_bbsNumLabel->setGeometry(SideButtonWidth - 22, 9, 22, 12);
    m_buyView->setGeometry(SideButtonWidth, 0, buyWidth, BottomBarHeight);
    m_buyButton->setGeometry(m_buyView->rect());
    m_buyButtonTitle->setGeometry(0, m_buyLabelTopConstraints, buyWidth, 26);
    // The fee line: caption, rate and the old rate struck through, centred under the title.
    const QList<QLabel *> fees{m_rateLabel, m_nowRateLB, m_originRateLB};
    // The line's width is the sum of the shown labels, each with 3 pixels of space after it. With
    // hints of 22, 30 and 40 that is 101, so in a buy area of 185 the labels start at 42, 67 and
    // 100. isHidden() is used because isVisible() is also false while the page itself is not yet
    // shown.
    int feeWidth = 0;
    for (QLabel *label : fees)
        feeWidth += label->isHidden() ? 0 : label->sizeHint().width() + 3;
    int x = (buyWidth - feeWidth) / 2;
    for (QLabel *label : fees) {
        if (label->isHidden())
            continue;
        label->setGeometry(x, 29, label->sizeHint().width(), 15);
        x += label->sizeHint().width() + 3;
    }
    m_OptionButton->setGeometry(w - SideButtonWidth, 0, SideButtonWidth, BottomBarHeight);
}

// Used for money funds. Hidden labels drop out of the fee line in layoutViews(), and the caption's
// top goes from 3 to 12, which centres its 26 pixels in the 50-pixel bar: (50 - 26) / 2 = 12.
// Repeated calls change nothing further.
void StockAndFundsDetail2ViewController::hideFeeLabels() {
    m_rateLabel->hide();
    m_nowRateLB->hide();
    m_originRateLB->hide();
    // The buy caption moves to the middle of the button.
    m_buyLabelTopConstraints = 12;
    layoutViews();
}

void StockAndFundsDetail2ViewController::buildTitleView() {
    m_titleView = new FundDetailTitleView;
    m_titleView->titleLB()->setText(
        OutsideText::join(QStringLiteral("%1 %2"), m_data.fundInfo.fundName, m_data.fundInfo.fundCode));
    // The dashes stay until applyStatus() finds a title for the fund's status.
    m_titleView->subTtitleLB()->setText(QStringLiteral("--"));
    navigationItem()->setTitleView(m_titleView);
    // The guaranteed fund's page is read under the fund's name, as this screen is.
    if (m_webView)
        m_webView->setPageName(m_titleView->titleLB()->text());
}

void StockAndFundsDetail2ViewController::buildRightButton() {
    Button *button = rightBtn();
    button->setText(QStringLiteral("查看测评"));
    button->setTitleColor(QColor(0xc1cdd9));
    button->setFont(Fonts::system(15));
    // The size is fixed from the hint, so the text and font must be set before this line or the
    // button would keep the wrong width.
    button->setFixedSize(button->sizeHint());
    // Money funds start without this button. For other funds applyHeader() may still hide it once
    // the header is in.
    button->setVisible(!FundMoneyType::isMoneyFund(m_data.fundInfo.fund_money_type));
}

void StockAndFundsDetail2ViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    // Hiding is asked for at each appearance, not just at load, and skipped when the page sits in
    // some other kind of tab controller or in none.
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

// Common way out for the page's requests. The hud flag decides whether the progress display is
// raised; the estimate goes without it.
void StockAndFundsDetail2ViewController::send(const NetRequest &request, bool hud) {
    NetTask *task = constructNetTask(request);
    if (hud)
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(task);
}

void StockAndFundsDetail2ViewController::sendReqestData() {
    // fundType is set before the request leaves, so it already names the right header path when
    // the reply is handled.
    m_data.fundType = FundApi::FundInfoPath;
    send(FundApi::fundInfo(m_data.fundInfo.fundCode), true);
}

void StockAndFundsDetail2ViewController::sendReqestDataForMoneyInfo() {
    m_data.fundType = FundApi::MoneyFundInfoPath;
    send(FundApi::moneyFundInfo(m_data.fundInfo.fundCode), true);
}

void StockAndFundsDetail2ViewController::sendReqestDataForProfitTrendWihtType(int months) {
    send(FundApi::hisData(m_data.fundInfo.fundCode, months), true);
}

void StockAndFundsDetail2ViewController::sendReqestDataForMoneyInfoTrendWihtType(int months) {
    send(FundApi::sevenHisInfo(m_data.fundInfo.fundCode, months), true);
}

void StockAndFundsDetail2ViewController::sendReqestDataForfundValueEstimate() {
    // An estimate already held is kept, so the request is not sent again once a reply has filled
    // the array.
    if (!m_data.netValueArray.isEmpty())
        return;
    send(FundApi::estimate(m_data.fundInfo.fundCode), false);
}

// Zero months means the page has no history request of its own, and a period already held is not
// fetched twice. The fund's kind then picks between the yield and the profit history.
void StockAndFundsDetail2ViewController::getData0(int page) {
    const int months = TrendPeriod::monthsForPage(page);
    if (months == 0 || m_data.hasPeriod(page))
        return;
    if (FundMoneyType::isMoneyFund(m_data.fundInfo.fund_money_type))
        sendReqestDataForMoneyInfoTrendWihtType(months);
    else
        sendReqestDataForProfitTrendWihtType(months);
}

// Each branch first stores the reply in m_data and then redraws from it, so views never read the
// raw result. The base class handles the task first.
void StockAndFundsDetail2ViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    const QString &ident = task->ident;
    if (ident == FundApi::EstimatePath) {
        m_data.applyEstimate(result);
        updateEstimate();
    } else if (ident == OptionalApi::AddPath || ident == OptionalApi::RemovePath) {
        const bool added = ident == OptionalApi::AddPath;
        // The reply ends the wait, so the toggle takes taps again. The confirmed state is kept as
        // "1" or "0" and written into the header data, from which the button's new caption is then
        // read.
        m_watchListPending = false;
        m_attentionSet = added ? QStringLiteral("1") : QStringLiteral("0");
        m_data.setAttention(m_attentionSet);
        m_OptionButton->setText(
            FundFigures::watchListTitle(m_data.header([](const auto &info) { return info.attention; })));
        OrvexStatistician::event(added ? QStringLiteral("focusedOnFund") : QStringLiteral("unFocusedOnFund"),
                                 {{QStringLiteral("from"), QStringLiteral("fundDetailView")},
                                  {QStringLiteral("userID"), User::shareInstance()->userId}});
    } else if (ident == FundApi::SevenHisInfoPath) {
        const int page = m_data.applySevenHisInfo(result);
        // Only pages above 0 are drawn from a history reply; a result of 0 or less leaves the
        // charts as they are.
        if (page > 0)
            updateTrendChart(page);
    } else if (ident == FundApi::MoneyFundInfoPath) {
        m_data.applyMoneyFundInfo(result);
        applyHeader(task->isDataFromCache);
        if (!m_data.periods[0].yields.isEmpty()) {
            for (TrendChartView1 *chart : m_trendCharts)
                setTrendTitles(chart);
        }
        reloadTable();
    } else if (ident == FundApi::HisDataPath) {
        const int page = m_data.applyHisData(result);
        if (page > 0)
            updateTrendChart(page);
    } else if (ident == FundApi::FundInfoPath) {
        m_data.applyFundInfo(result);
        applyHeader(task->isDataFromCache);
        const FundTypeInfo &info = m_data.fundTypeInfo;
        // The parentheses stay unstruck.
        const QString old = FundFigures::oldRate(info.old_rate);
        // mid() drops the first and last character, the parentheses, and they are put back outside
        // the strike-through: "(1.50%)" becomes "(", a struck "1.50%" and ")". The text is escaped
        // because the label reads it as markup.
        m_originRateLB->setText(QStringLiteral("(<s>%1</s>)").arg(old.mid(1, old.size() - 2).toHtmlEscaped()));
        m_nowRateLB->setText(FundFigures::feeRate(info.fee_rate));
        // The new rates change the labels' width hints; without a new layout they would keep the
        // old widths and be cut off or off centre.
        layoutViews();
        reloadTable();
    }
}

// A failed watch-list change must release the toggle too, or it would ignore taps from then on.
// The stored state and the caption stay as they were.
void StockAndFundsDetail2ViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    if (task->ident == OptionalApi::AddPath || task->ident == OptionalApi::RemovePath)
        m_watchListPending = false;
}

// Copies one period from m_data into its chart. Money funds need only the yields, while others
// also get three summary profits. In both cases the captions and summaries are set before the data
// array.
void StockAndFundsDetail2ViewController::updateTrendChart(int page) {
    TrendChartView1 *chart = m_trendCharts.at(page);
    const FundDetailData::Period &period = m_data.periods.at(page);
    if (FundMoneyType::isMoneyFund(m_data.fundInfo.fund_money_type)) {
        setTrendTitles(chart);
        chart->setDataArray(period.yields);
        return;
    }
    chart->setHsProfit(period.hsChangeProfit);
    chart->setPgProfit(period.tlChangeProfit);
    chart->setLjProfit(period.ljChangeProfit);
    setTrendTitles(chart);
    chart->setDataArray(period.profits);
}

void StockAndFundsDetail2ViewController::setTrendTitles(TrendChartView1 *chart) const {
    const bool money = FundMoneyType::isMoneyFund(m_data.fundInfo.fund_money_type);
    chart->setTitle1(money ? QStringLiteral("日期") : QStringLiteral("本基金"));
    chart->setTitle2(money ? QStringLiteral("七日年化") : QStringLiteral("沪深300"));
    chart->setTitle3(money ? QStringLiteral("万份收益") : QStringLiteral("同类均值"));
}

void StockAndFundsDetail2ViewController::updateEstimate() {
    TrendChartPlusViw *chart = m_trendView2 ? m_trendView2->trendCharPlustView : nullptr;
    // The second page may not exist yet; the figures then simply stay in m_data.
    if (!chart)
        return;
    chart->setDataArray(m_data.netValueArray);
    chart->setCurrentValue(m_data.currentValue);
    chart->setCurrentRate(m_data.currentRate);
    chart->setDate(m_data.date);
}

// With no change recorded, the base class decides. Otherwise nothing is skipped, so a fresh header
// gets through to applyHeader() and can clear m_attentionSet.
bool StockAndFundsDetail2ViewController::skipsRepeatedReply(const NetTask *task) const {
    return m_attentionSet.isEmpty() && PagedTableViewController::skipsRepeatedReply(task);
}

// Runs after the header is stored. If the fund was just added, m_attentionSet is "1", and a cached
// header still saying "0" is corrected to "1" before the caption is read from it at the end.
void StockAndFundsDetail2ViewController::applyHeader(bool fromCache) {
    // A fresh header is the server's latest word; a cached one is older than a change made since.
    if (!fromCache)
        m_attentionSet.clear();
    else if (!m_attentionSet.isEmpty())
        m_data.setAttention(m_attentionSet);
    if (!FundFigures::showsScoreButton(m_data.header([](const auto &info) { return info.year_num; })))
        rightBtn()->hide();
    const QString critiques = m_data.header([](const auto &info) { return info.messageNum; });
    m_bbsNumLabel->setText(critiques);
    // toInt() gives 0 for an empty or non-numeric count, so a screen reader hears "评论 0" where the
    // label itself shows the text unchanged.
    m_critiqueButton->setAccessibleName(QStringLiteral("评论 ") + QString::number(critiques.toInt()));
    applyStatus(m_data.header([](const auto &info) { return info.fund_status; }));
    m_OptionButton->setText(
        FundFigures::watchListTitle(m_data.header([](const auto &info) { return info.attention; })));
}

// A status without a title changes nothing. One with a title updates the subtitle even after
// buying has closed, but the button then stays closed: a fund seen first as closed and later as
// buyable gets the new subtitle only.
void StockAndFundsDetail2ViewController::applyStatus(const QString &fundStatus) {
    const FundFigures::Status status = FundFigures::status(fundStatus);
    if (!status.title.isEmpty() && m_titleView)
        m_titleView->subTtitleLB()->setText(status.title);
    if (status.title.isEmpty() || m_buyState == BuyState::Closed)
        return;
    if (status.canBuy) {
        m_buyState = BuyState::Offered;
        setBuyOffered(true, QStringLiteral("购买"));
        return;
    }
    // Nothing enables buying again while the page lives.
    m_buyState = BuyState::Closed;
    setBuyOffered(false, QStringLiteral("暂不销售"));
}

// Fetches just the header again, by the same split of kinds as at load; the history series are not
// requested. A guaranteed fund takes the second path.
void StockAndFundsDetail2ViewController::reloadHeader() {
    if (FundMoneyType::isMoneyFund(m_data.fundInfo.fund_money_type)) {
        hideFeeLabels();
        sendReqestDataForMoneyInfo();
    } else {
        sendReqestData();
    }
}
