// The fund page's actions: critiques, buying through the gates, the watch list and "查看测评".
#include "funds/detail/StockAndFundsDetail2ViewController.h"

#include "core/api/OptionalApi.h"
#include "core/screens/MoneyGate.h"
#include "core/screens/TradeScreenOpener.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewController.h"
#include "funds/detail/CritiqueHandOver.h"
#include "funds/detail/FundFigures.h"
#include "funds/detail/FundScreens.h"
#include "platform/NavigationController.h"

// Takes the clicks of the three bottom bar buttons, told apart by the tags from buildBottomBar();
// other tags do nothing.
void StockAndFundsDetail2ViewController::btnAction(Button *sender) {
    switch (sender->tag()) {
    case 0:
        showCritiques();
        break;
    case 1:
        showActionSheet(0);
        break;
    case 2:
        // Until the reply is in, the header data still holds the old state, so a second tap would
        // repeat the same request instead of reversing it.
        if (m_watchListPending)
            break;
        if (!mobileSession()->isLogin()) {
            // Unlike critiques and buying, the change is not handed on to run after the sign-in;
            // the viewer has to tap again.
            showJoinInduceView();
        } else if (FundFigures::isOnWatchList(m_data.header([](const auto &info) { return info.attention; }))) {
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

// Sends a usage event, with the user alone or with the fund's code, name and type as well. An
// empty type name is reported as "unKnown", so the attribute is not left blank.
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

// The step is passed on to the sign-in gate, which takes ownership of the callback; callers check
// first whether a sign-in is needed.
void StockAndFundsDetail2ViewController::signInThen(std::function<void()> next) {
    MoneyGate::signIn(this, MoneyGate::SignIn::InvitationPanel, std::move(next));
}

void StockAndFundsDetail2ViewController::showCritiques() {
    if (mobileSession()->isLogin())
        pushCritiques();
    else
        signInThen([this] { pushCritiques(); });
}

void StockAndFundsDetail2ViewController::pushCritiques() {
    // The screen is made by name and may come back null; nothing is pushed or reported then.
    FullScreenViewController *critiques = createScreen(QStringLiteral("FundCriticleTableViewCellViewController"));
    if (!critiques)
        return;
    // For a money fund the code comes from the money header's record, for others from the fund the
    // page was opened with. The id and name below come from the header in both cases.
    const QString code = FundMoneyType::isMoneyFund(m_data.fundInfo.fund_money_type) ? m_data.moneyFundTypeInfo.fundCode
                                                                                     : m_data.fundInfo.fundCode;
    critiques->setPassDic(CritiqueHandOver::make(m_data.header([](const auto &info) { return info.fundId; }),
                                                 m_data.header([](const auto &info) { return info.fund_name; }), code,
                                                 m_data.fundInfo.fund_money_type));
    critiques->setPassDelegate(this);
    navigationController()->pushViewController(critiques, true);
    report(QStringLiteral("viewFundCriticism"), true);
}

ActionSheet *StockAndFundsDetail2ViewController::showActionSheet(int tag) {
    // The order of the two choices is fixed by clickedButtonAtIndex(), where 0 is the real
    // purchase and 1 the simulated one.
    auto *sheet = new ActionSheet(QString(), this, QStringLiteral("取消"),
                                  {QStringLiteral("实盘购买"), QStringLiteral("模拟购买")});
    sheet->setTag(tag);
    sheet->show();
    return sheet;
}

// Both purchases need a sign-in, and the chosen one continues after it. Any index other than 0 or
// 1 does nothing.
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

// A real purchase has to get through the money gate, which is handed toBuyInput() as its next
// step; the simulated one skips this gate.
void StockAndFundsDetail2ViewController::goAhead() {
    MoneyGate::pass(this, [this] { toBuyInput(); }, {MoneyGate::SignIn::InvitationPanel, MoneyGate::Open::Present});
}

// Gives the index of the top screen in the navigation stack, which is this page while it is in
// front: three screens give 2. Without a navigation controller the answer is 0.
int StockAndFundsDetail2ViewController::stackIndex() const {
    NavigationController *nav = navigationController();
    return nav ? int(nav->viewControllers().size()) - 1 : 0;
}

void StockAndFundsDetail2ViewController::toBuyInput() {
    const DepositionPlan_FundInfo &fund = m_data.fundInfo;
    TradeScreenOpener::open(
        navigationController(), TradeScreenOpener::Buy,
        {.code = fund.fundCode, .name = fund.fundName, .fundMoneyType = fund.fund_money_type, .step = stackIndex()});
    report(QStringLiteral("realFirmBuy"), true);
}

// Opens the amount screen directly, with "virtual" as its state. The values travel in a map, with
// the stack index turned into text.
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
                        {QStringLiteral("step"), QString::number(stackIndex())}});
    navigationController()->pushViewController(screen, true);
}

void StockAndFundsDetail2ViewController::requestAddOption() {
    // The flag goes up before the request leaves, so it is in place however soon the reply comes.
    // processTask() or processTaskError() takes it down.
    m_watchListPending = true;
    send(OptionalApi::add(m_data.fundInfo.fundCode, OptionalApi::Item::Fund), true);
}

// The counterpart of requestAddOption(), sharing its pending flag, so an addition and a removal
// are not started from the button at the same time.
void StockAndFundsDetail2ViewController::requestDeleFund() {
    m_watchListPending = true;
    send(OptionalApi::remove(m_data.fundInfo.fundCode, OptionalApi::Item::Fund), true);
}
