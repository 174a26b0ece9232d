#include "funds/detail/FundPageBridge.h"

#include "core/app/OrvexStatistician.h"
#include "core/net/Communication.h"
#include "core/net/NetTask.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "funds/detail/BuyGate.h"
#include "funds/detail/StockAndFundsDetail2ViewController.h"
#include "platform/AlertView.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/WebView.h"

namespace {

constexpr int RealNameAlertTag = 100;
constexpr int RiskTestAlertTag = 101;

FullScreenViewController *createScreen(const QString &className) {
    ViewController *screen = ScreenRegistry::shared()->create(className);
    auto *full = qobject_cast<FullScreenViewController *>(screen);
    if (!full)
        delete screen;
    return full;
}

} // namespace

FundPageBridge::FundPageBridge(StockAndFundsDetail2ViewController *page)
    : m_page(page) {
    m_bridge.add(QStringLiteral("thirdpartcallback/site"), [](const BridgeRequest &) {});
    m_bridge.add(QStringLiteral("hybridinteraction/buyFundInput"),
                 [this](const BridgeRequest &request) { buyFund(request); });
}

bool FundPageBridge::shouldStartLoad(const QUrl &url, const QUrl &pageUrl, bool isMainFrame) {
    if (m_page)
        m_page->HUD()->show(true);
    return !m_bridge.handle(url, pageUrl, isMainFrame);
}

void FundPageBridge::reportLoad() {
    NetTask task;
    task.code = QStringLiteral("100");
    task.isNetWorkReachable = Communication::shareInstance()->isNetWorkingReachable();
    m_page->processTask(&task);
}

void FundPageBridge::webViewDidFinishLoad() {
    if (m_page)
        reportLoad();
}

void FundPageBridge::didFailLoadWithError() {
    if (!m_page)
        return;
    reportLoad();
    m_page->setNavTitle(QStringLiteral("加载失败"));
}

void FundPageBridge::buyFund(const BridgeRequest &request) {
    m_page->hideHUD();
    OrvexStatistician::event(QStringLiteral("realFirmBuyInBuyWhat"),
                             {{QStringLiteral("userID"), User::shareInstance()->userId}});
    const QString code = request.param(QStringLiteral("fundCode"));
    const QString name = request.param(QStringLiteral("fundName"));
    const QString moneyType = request.param(QStringLiteral("fund_money_type"));
    if (MobileSession::shareInstance()->isLogin()) {
        passBuyGates(code, name, moneyType);
        return;
    }
    FullScreenViewController *login = createScreen(QStringLiteral("LoginViewController"));
    if (!login)
        return;
    QPointer<StockAndFundsDetail2ViewController> page = m_page;
    login->setDismissProcess([this, page, code, name, moneyType](int status) {
        if (status == 0 && page)
            passBuyGates(code, name, moneyType);
    });
    m_page->presentViewController(new NavigationController(login), true);
}

// Each gate alert answers for itself; the screens it opens are pushed on the fund page's stack.
void FundPageBridge::passBuyGates(const QString &fundCode, const QString &fundName, const QString &moneyType) {
    StockAndFundsDetail2ViewController *page = m_page;
    NavigationController *nav = page->navigationController();
    switch (BuyGate::check(MobileSession::shareInstance())) {
    case BuyGate::SignIn:
        return;
    case BuyGate::RealName: {
        auto *alert = new AlertView(QStringLiteral("提示"), QStringLiteral("您还未实名认证,请先实名认证再购买"),
                                    nullptr, QStringLiteral("取消"), {QStringLiteral("确认")});
        alert->setTag(RealNameAlertTag);
        QPointer<NavigationController> stack = nav;
        alert->setCallback([stack](int index) {
            if (index != 1 || !stack)
                return;
            FullScreenViewController *authMe = createScreen(QStringLiteral("AuthMeViewController"));
            if (!authMe)
                return;
            authMe->setProperty("authorStyle", QStringLiteral("step1"));
            stack->pushViewController(authMe, true);
        });
        alert->show();
        return;
    }
    case BuyGate::RiskTest: {
        auto *alert = new AlertView(QStringLiteral("提示"), QStringLiteral("您还未进行风险评测,请先进行风险评测再购买"),
                                    nullptr, QStringLiteral("取消"), {QStringLiteral("评测")});
        alert->setTag(RiskTestAlertTag);
        QPointer<StockAndFundsDetail2ViewController> guard = page;
        alert->setCallback([guard](int index) {
            if (index != 1 || !guard || !guard->navigationController())
                return;
            FullScreenViewController *test = createScreen(QStringLiteral("VentureTestViewController"));
            if (!test)
                return;
            NavigationController *stack = guard->navigationController();
            test->setPassDic({{QStringLiteral("step"), QString::number(stack->viewControllers().size())}});
            test->setDismissProcess([guard](int) {
                if (guard)
                    guard->reloadHeader();
            });
            stack->pushViewController(test, true);
        });
        alert->show();
        return;
    }
    case BuyGate::Passed:
        break;
    }
    FullScreenViewController *buy = createScreen(QStringLiteral("BuyFundInputViewController"));
    if (!buy)
        return;
    buy->setPassDic({{QStringLiteral("code"), fundCode},
                     {QStringLiteral("name"), fundName},
                     {QStringLiteral("state"), QStringLiteral("real")},
                     {QStringLiteral("fund_money_type"), moneyType},
                     {QStringLiteral("step"), QString::number(nav->viewControllers().size() - 1)}});
    nav->pushViewController(buy, true);
}
