#include "core/web/WebViewBridge.h"

#include "core/app/OrvexStatistician.h"
#include "core/net/Config.h"
#include "core/screens/MoneyGate.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/web/HandOverModel.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewController.h"
#include "core/widgets/SJAvatarBrowser.h"
#include "platform/ProgressHUD.h"
#include "platform/ScreenRegistry.h"
#include "platform/WeChatClient.h"

#include <QPointer>

namespace {

const QString Hybrid = BridgeRequest::HybridInteraction + QLatin1Char('/');

User *user() {
    return MobileSession::shareInstance()->user();
}

QVariantMap userAttributes() {
    return {{QStringLiteral("userID"), user()->userId}};
}

// The analytics events pages report, by action.
const QHash<QString, QString> &statisticEvents() {
    static const QHash<QString, QString> events{
        {QStringLiteral("orvexStatisticMessageList"), QStringLiteral("messageList")},
        {QStringLiteral("orvexStatisticMessageOfAlter"), QStringLiteral("messageOfAlter")},
        {QStringLiteral("orvexStatisticAlterHouldShareInWebView"), QStringLiteral("clickAlterHouldShareInWebView")},
        {QStringLiteral("showBuyWhat"), QStringLiteral("showBuyWhat")},
        {QStringLiteral("clickRiskHeighLevelRank"), QStringLiteral("clickRiskHeighLevelRank")},
        {QStringLiteral("clickRiskMiddleLevelRank"), QStringLiteral("clickRiskMiddleLevelRank")},
        {QStringLiteral("clickNewReleaseFund"), QStringLiteral("clickNewReleaseFund")},
        {QStringLiteral("clickInvestmentTheme"), QStringLiteral("clickInvestmentTheme")},
        {QStringLiteral("clickReservedFundTheme"), QStringLiteral("clickReservedFundTheme")},
        {QStringLiteral("clickReservedFundDetail"), QStringLiteral("clickReservedFundDetail")},
        {QStringLiteral("realFirmBuyInBuyWhat"), QStringLiteral("realFirmBuyInBuyWhat")},
    };
    return events;
}

} // namespace

WebViewBridge::WebViewBridge(WebViewController *container)
    : m_container(container) {
    const QString third = BridgeRequest::ThirdPartCallBack + QLatin1Char('/');
    const auto acting = [](auto action) {
        return [action](const BridgeRequest &r) {
            action(r);
            return true;
        };
    };
    m_bridge.add(third + QStringLiteral("dyname"), acting([this](const BridgeRequest &r) { openFeed(r); }));
    m_bridge.add(third + QStringLiteral("site"), [this](const BridgeRequest &r) { return showResult(r); });

    m_bridge.add(Hybrid + QStringLiteral("tipHotPoint"), acting([this](const BridgeRequest &r) {
                     QPointer<WebViewController> container(m_container);
                     m_container->showAlert(r.param(QStringLiteral("tipcnt")), [container] {
                         if (container)
                             container->hideProgress();
                     });
                 }));
    m_bridge.add(Hybrid + QStringLiteral("shareHotPoint"), acting([this](const BridgeRequest &r) { share(r); }));
    m_bridge.add(Hybrid + QStringLiteral("othersUserInfoIndex"),
                 acting([this](const BridgeRequest &r) { openUserPage(r); }));
    m_bridge.add(Hybrid + QStringLiteral("(deleteHotPointItem|informHotPoint|publishHotPoint)"),
                 acting([this](const BridgeRequest &r) { showToast(r.action); }));
    m_bridge.add(Hybrid + QStringLiteral("showNoMoreData"),
                 acting([this](const BridgeRequest &) { showToast(QStringLiteral("没有更多数据了")); }));
    m_bridge.add(Hybrid + QStringLiteral("commentHotPoint"), acting([this](const BridgeRequest &r) { comment(r); }));
    m_bridge.add(Hybrid + QStringLiteral("goNewWebPage"), [this](const BridgeRequest &r) { return openPage(r); });
    m_bridge.add(Hybrid + QStringLiteral("goFundDetail"), acting([this](const BridgeRequest &r) { openFund(r); }));
    m_bridge.add(Hybrid + QStringLiteral("goLogin"), acting([this](const BridgeRequest &) { signIn(); }));
    m_bridge.add(Hybrid + QStringLiteral("holdShareModify"),
                 acting([this](const BridgeRequest &r) { openPositionChanges(r); }));
    m_bridge.add(Hybrid + QStringLiteral("showBigImage"), acting([this](const BridgeRequest &r) { showBigImage(r); }));
    m_bridge.add(Hybrid + QStringLiteral("buyFundInput"), acting([this](const BridgeRequest &r) { buyFund(r); }));

    // A report leaves nothing to wait for.
    m_bridge.add(BridgeRequest::OrvexStatistic + QStringLiteral("/.+"), [](const BridgeRequest &r) {
        const auto event = statisticEvents().constFind(r.action);
        if (event != statisticEvents().cend())
            OrvexStatistician::event(*event, userAttributes());
        return false;
    });
}

ViewController *WebViewBridge::screen(const QString &className) const {
    return ScreenRegistry::shared()->create(className);
}

void WebViewBridge::showToast(const QString &text) {
    m_container->showAlert(text);
}

WebViewController *WebViewBridge::feedPage(const BridgeRequest &request) {
    if (!request.address.contains(QLatin1String("feedId=")))
        return nullptr;
    QString query = request.address.mid(request.address.lastIndexOf(QLatin1Char('?')) + 1);
    query = query.left(query.indexOf(QLatin1Char('#')));
    QHash<QString, QString> values;
    for (const QString &pair : query.split(QLatin1Char('&'))) {
        const QStringList parts = pair.split(QLatin1Char('='));
        // Decoded here and encoded again below, so a value stays one value in the new address.
        values.insert(parts.first(), Utils::URLDecodedString(parts.size() > 1 ? parts.last() : QString()));
    }
    const QString feedId = values.value(QStringLiteral("feedId"));
    const QVariant feed =
        HandOverModel::make(QStringLiteral("DynameicModel"), {{QStringLiteral("fid"), feedId},
                                                              {QStringLiteral("type"), QStringLiteral("1")},
                                                              {QStringLiteral("content"), QString()},
                                                              {QStringLiteral("nickname"), QString()},
                                                              {QStringLiteral("user_id"), QString()}});
    auto *page = new WebViewController;
    page->setPassDic(
        {{QStringLiteral("dynameicModel"), feed}, {QStringLiteral("WEB_USEAGE"), QStringLiteral("hotPoint")}});
    page->setReqUrlStr(
        WebAddress::sitePage(QStringLiteral("/dynamic/index"),
                             WebAddress::Query{{QStringLiteral("feedId"), feedId},
                                               {QStringLiteral("fuserId"), values.value(QStringLiteral("fuserId"))}} +
                                 WebAddress::credentials()));
    return page;
}

void WebViewBridge::openFeed(const BridgeRequest &request) {
    if (WebViewController *page = feedPage(request))
        m_container->pushScreen(page);
    else
        showToast(QStringLiteral("参数错误"));
}

bool WebViewBridge::showResult(const BridgeRequest &request) {
    if (!request.hasJsonFragment())
        return false;
    QVariantMap handOver{{QStringLiteral("jsonDic"), request.fragment}};
    if (!m_container->builder().isEmpty())
        handOver.insert(QStringLiteral("builder"), m_container->builder());
    handOver.insert(m_container->passDic());
    ViewController *result = screen(QStringLiteral("WebSuccessViewController"));
    if (auto *full = qobject_cast<FullScreenViewController *>(result))
        full->setPassDic(handOver);
    m_container->pushScreen(result);
    return true;
}

void WebViewBridge::share(const BridgeRequest &request) {
    m_container->hideProgress();
    const QString title = request.param(QStringLiteral("title"));
    const QString summary = request.param(QStringLiteral("summary"));
    Utils::sharePlatform(title.isEmpty() ? summary : title, summary, request.param(QStringLiteral("shareUrl")));
}

void WebViewBridge::openUserPage(const BridgeRequest &request) {
    const QString destId = request.param(QStringLiteral("destId"));
    ViewController *page = screen(QStringLiteral("AttentionUserViewController"));
    if (auto *full = qobject_cast<FullScreenViewController *>(page)) {
        full->setPassValue(
            HandOverModel::make(QStringLiteral("FundIntelegent"), {{QStringLiteral("user_id"), destId}}));
        if (!destId.isEmpty() && destId == user()->userId)
            full->setPassDic({{QStringLiteral("from"), QStringLiteral("self")}});
    }
    m_container->pushScreen(page);
}

void WebViewBridge::comment(const BridgeRequest &request) {
    ViewController *editor = screen(QStringLiteral("FundCriticleEditViewController"));
    if (auto *full = qobject_cast<FullScreenViewController *>(editor)) {
        full->setPassDic({{QStringLiteral("feedId"), request.param(QStringLiteral("feedId"))}});
        full->setBuilder(QStringLiteral("dynameic"));
        QPointer<WebViewController> container(m_container);
        full->setDismissProcess([container](int) {
            if (!container)
                return;
            container->showAlert(QStringLiteral("评论成功"));
            container->loadDataForWebView();
        });
    }
    m_container->presentScreen(editor);
}

bool WebViewBridge::openPage(const BridgeRequest &request) {
    const QString path = request.param(QStringLiteral("reqUrl"));
    if (!WebAddress::isSitePath(path))
        return false;
    auto *page = new WebViewController;
    page->setBuilder(QStringLiteral("showPage"));
    page->setReqUrlStr(m_container->config()->webBasePath() + QLatin1Char('/') + path);
    m_container->pushScreen(page);
    return true;
}

void WebViewBridge::openFund(const BridgeRequest &request) {
    QVariantMap fields;
    for (const char *key : {"fundCode", "fundName", "fund_money_type", "changeDate"})
        fields.insert(QLatin1String(key), request.param(QLatin1String(key)));
    ViewController *page = screen(QStringLiteral("StockAndFundsDetail2ViewController"));
    if (auto *full = qobject_cast<FullScreenViewController *>(page))
        full->setPassDic(
            {{QStringLiteral("FundInfo"), HandOverModel::make(QStringLiteral("DepositionPlan_FundInfo"), fields)}});
    m_container->pushScreen(page);
}

void WebViewBridge::signIn() {
    ViewController *login = screen(QStringLiteral("LoginViewController"));
    login->setProperty("wxdelegate", QVariant::fromValue(WeChatClient::shared()->delegate()));
    if (auto *full = qobject_cast<FullScreenViewController *>(login)) {
        QPointer<WebViewController> container(m_container);
        full->setDismissProcess([container](int status) {
            if (status != 0 || !container)
                return;
            container->setBuilder(QStringLiteral("shouldLogin"));
            container->loadDataForWebView();
        });
    }
    m_container->presentScreen(login);
}

void WebViewBridge::openPositionChanges(const BridgeRequest &request) {
    ViewController *page = screen(QStringLiteral("HoldShareModifyViewController"));
    if (auto *full = qobject_cast<FullScreenViewController *>(page))
        full->setPassDic({{QStringLiteral("tuserId"), request.param(QStringLiteral("tuserId"))}});
    m_container->pushScreen(page);
    record(QStringLiteral("clickAlterHouldShareInWebView"));
}

void WebViewBridge::showBigImage(const BridgeRequest &request) {
    const QString address = request.param(QStringLiteral("imgUrl"));
    const QString scheme = QUrl(address).scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        SJAvatarBrowser::instance()->showWebImage(address);
    m_container->hideProgress();
}

void WebViewBridge::buyFund(const BridgeRequest &request) {
    m_container->hideProgress();
    record(QStringLiteral("realFirmBuyInBuyWhat"));
    const QString code = request.param(QStringLiteral("fundCode"));
    const QString name = request.param(QStringLiteral("fundName"));
    const QString moneyType = request.param(QStringLiteral("fund_money_type"));
    QPointer<WebViewController> container(m_container);
    MoneyGate::pass(
        m_container,
        [container, code, name, moneyType] {
            ViewController *buy = ScreenRegistry::shared()->create(QStringLiteral("BuyFundInputViewController"));
            if (auto *full = qobject_cast<FullScreenViewController *>(buy)) {
                full->setPassDic({{QStringLiteral("code"), code},
                                  {QStringLiteral("name"), name},
                                  {QStringLiteral("state"), QStringLiteral("real")},
                                  {QStringLiteral("fund_money_type"), moneyType},
                                  {QStringLiteral("step"), QString::number(container->indexInNavigationStack())}});
            }
            container->pushScreen(buy);
        },
        {MoneyGate::SignIn::SignInScreen, MoneyGate::Open::Push});
}

void WebViewBridge::record(const QString &event) {
    OrvexStatistician::event(event, userAttributes());
}
