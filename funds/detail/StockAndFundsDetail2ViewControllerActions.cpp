// The fund page's actions: critiques, buying through the gates, the watch list and "查看测评".
#include "funds/detail/StockAndFundsDetail2ViewController.h"

#include "core/app/AppDelegate.h"
#include "core/app/OrvexStatistician.h"
#include "core/screens/JoinInduce.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewController.h"
#include "core/widgets/AlertViewWihtBlock.h"
#include "core/session/BuyGate.h"
#include "funds/detail/CritiqueHandOver.h"
#include "funds/detail/FundFigures.h"
#include "funds/detail/FundScreens.h"
#include "platform/NavigationController.h"

namespace {} // namespace

void StockAndFundsDetail2ViewController::btnAction(Button *sender) {
    switch (sender->tag()) {
    case 0:
        showCritiques();
        break;
    case 1:
        showActionSheet(0);
        break;
    case 2:
        if (!mobileSession()->isLogin()) {
            showJoinInduceView();
        } else if (FundFigures::isOnWatchList(m_data.header().attention)) {
            requestDeleFund();
        } else {
            requestAddOption();
        }
        break;
    default:
        break;
    }
}

void StockAndFundsDetail2ViewController::rightAction() {
    auto *web = new WebViewController;
    web->setReqUrlStr(
        WebAddress::sitePage(QStringLiteral("wx/FundScore"), {{QStringLiteral("fCode"), m_data.fundInfo.fundCode}}));
    navigationController()->pushViewController(web, true);
}

void StockAndFundsDetail2ViewController::report(const QString &event, bool withFund) {
    QVariantMap attributes{{QStringLiteral("userID"), User::shareInstance()->userId}};
    if (withFund) {
        const QString type = m_data.fundInfo.fund_type_name;
        attributes.insert(QStringLiteral("fundCode"), m_data.fundInfo.fundCode);
        attributes.insert(QStringLiteral("fundName"), m_data.fundInfo.fundName);
        attributes.insert(QStringLiteral("fundType"), type.isEmpty() ? QStringLiteral("unKnown") : type);
    }
    OrvexStatistician::event(event, attributes);
}

// Signed out, the invitation panel leads to sign-in or registration, each presented; `next` runs only once the
// user is signed in.
void StockAndFundsDetail2ViewController::signInThen(std::function<void()> next) {
    QPointer<StockAndFundsDetail2ViewController> guard(this);
    showJoinInduceViewWithProcess([guard, next](Button *btn) {
        if (!guard)
            return;
        const bool registering = btn->tag() == JoinInduce::RegisterTag;
        if (!registering && btn->tag() != JoinInduce::LoginTag)
            return;
        FullScreenViewController *screen = createScreen(registering ? QStringLiteral("RegistCommitViewController")
                                                                    : QStringLiteral("LoginViewController"));
        if (!screen)
            return;
        if (registering)
            screen->setBuilder(QStringLiteral("regist"));
        screen->setProperty("wxdelegate", QVariant::fromValue<QObject *>(AppDelegate::sharedDelegate()));
        screen->setDismissProcess([guard, next](int status) {
            if (status == 0 && guard)
                next();
        });
        guard->presentViewController(new NavigationController(screen), true);
    });
}

void StockAndFundsDetail2ViewController::showCritiques() {
    if (mobileSession()->isLogin())
        pushCritiques();
    else
        signInThen([this] { pushCritiques(); });
}

void StockAndFundsDetail2ViewController::pushCritiques() {
    FullScreenViewController *critiques = createScreen(QStringLiteral("FundCriticleTableViewCellViewController"));
    if (!critiques)
        return;
    const FundDetailData::Header header = m_data.header();
    const QString code = m_data.isMoneyFund() ? header.fundCode : m_data.fundInfo.fundCode;
    critiques->setPassDic(
        CritiqueHandOver::make(header.fundId, header.fund_name, code, m_data.fundInfo.fund_money_type));
    critiques->setPassDelegate(this);
    navigationController()->pushViewController(critiques, true);
    report(QStringLiteral("viewFundCriticism"), true);
}

ActionSheet *StockAndFundsDetail2ViewController::showActionSheet(int tag) {
    auto *sheet = new ActionSheet(QString(), this, QStringLiteral("取消"),
                                  {QStringLiteral("实盘购买"), QStringLiteral("模拟购买")});
    sheet->setTag(tag);
    sheet->show();
    return sheet;
}

void StockAndFundsDetail2ViewController::clickedButtonAtIndex(ActionSheet *, int buttonIndex) {
    const bool signedIn = mobileSession()->isLogin();
    if (buttonIndex == 0) {
        if (signedIn)
            goAhead();
        else
            signInThen([this] { goAhead(); });
    } else if (buttonIndex == 1) {
        if (signedIn)
            toSimulateBuyInput();
        else
            signInThen([this] { toSimulateBuyInput(); });
    }
}

// The gates before a real purchase, checked afresh every time: after sign-in, real-name authentication and the
// risk questionnaire each come back here, so the buy screen opens only when all of them are passed.
void StockAndFundsDetail2ViewController::goAhead() {
    const BuyGate::Gate gate = BuyGate::check(mobileSession());
    switch (gate) {
    case BuyGate::SignIn:
        signInThen([this] { goAhead(); });
        break;
    case BuyGate::RealName:
    case BuyGate::RiskTest: {
        auto *alert = new AlertViewWihtBlock(QStringLiteral("提示"), BuyGate::alertMessage(gate),
                                             QStringLiteral("取消"), BuyGate::alertButton(gate));
        QPointer<StockAndFundsDetail2ViewController> guard(this);
        alert->setDismissProcess([guard, gate](int status) {
            if (status != 0 || !guard)
                return;
            if (gate == BuyGate::RealName)
                guard->AuthMe();
            else
                guard->ventrueTest();
        });
        alert->show();
        break;
    }
    case BuyGate::Passed:
        toBuyInput();
        break;
    }
}

void StockAndFundsDetail2ViewController::AuthMe() {
    FullScreenViewController *screen = createScreen(QStringLiteral("AuthMeViewController"));
    if (!screen)
        return;
    screen->setProperty("authorStyle", QStringLiteral("step1"));
    QPointer<StockAndFundsDetail2ViewController> guard(this);
    screen->setDismissProcess([guard](int status) {
        if (status == 0 && guard)
            guard->goAhead();
    });
    presentViewController(new NavigationController(screen), true);
}

void StockAndFundsDetail2ViewController::ventrueTest() {
    FullScreenViewController *screen = createScreen(QStringLiteral("VentureTestViewController"));
    if (!screen)
        return;
    QPointer<StockAndFundsDetail2ViewController> guard(this);
    // Only a finished questionnaire leads on, and only through the gates again.
    screen->setDismissProcess([guard](int status) {
        if (status == 0 && guard)
            guard->goAhead();
    });
    presentViewController(new NavigationController(screen), true);
}

QString StockAndFundsDetail2ViewController::stackIndex() const {
    NavigationController *nav = navigationController();
    return QString::number(nav ? nav->viewControllers().size() - 1 : 0);
}

void StockAndFundsDetail2ViewController::toBuyInput() {
    FullScreenViewController *screen = createScreen(QStringLiteral("BuyFundInputViewController"));
    if (!screen)
        return;
    const DepositionPlan_FundInfo &fund = m_data.fundInfo;
    screen->setPassDic({{QStringLiteral("code"), fund.fundCode},
                        {QStringLiteral("name"), fund.fundName},
                        {QStringLiteral("state"), QStringLiteral("real")},
                        {QStringLiteral("fund_money_type"), fund.fund_money_type},
                        {QStringLiteral("step"), stackIndex()}});
    navigationController()->pushViewController(screen, true);
    report(QStringLiteral("realFirmBuy"), true);
}

void StockAndFundsDetail2ViewController::toSimulateBuyInput() {
    FullScreenViewController *screen = createScreen(QStringLiteral("FundMoneyInputViewController"));
    if (!screen)
        return;
    const DepositionPlan_FundInfo &fund = m_data.fundInfo;
    screen->setBuilder(QStringLiteral("simulat_buy"));
    screen->setPassDic({{QStringLiteral("code"), fund.fundCode},
                        {QStringLiteral("name"), fund.fundName},
                        {QStringLiteral("state"), QStringLiteral("virtual")},
                        {QStringLiteral("money_type"), fund.fund_money_type},
                        {QStringLiteral("step"), stackIndex()}});
    navigationController()->pushViewController(screen, true);
}

void StockAndFundsDetail2ViewController::requestAddOption() {
    QVariantMap params = userParams();
    params.insert(QStringLiteral("code"), m_data.fundInfo.fundCode);
    params.insert(QStringLiteral("type"), QStringLiteral("2"));
    send(QStringLiteral("POST"), QStringLiteral("optional/addoptional"), params, true);
}

void StockAndFundsDetail2ViewController::requestDeleFund() {
    QVariantMap params = userParams();
    params.insert(QStringLiteral("code"), m_data.fundInfo.fundCode);
    params.insert(QStringLiteral("type"), QStringLiteral("2"));
    send(QStringLiteral("POST"), QStringLiteral("optional/delOptional"), params, true);
}
