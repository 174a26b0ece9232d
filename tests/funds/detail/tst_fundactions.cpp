/*
 * Clicks through the fund page's actions against the development server: the watch list, real and
 * simulated buying, the critique list, the version alert and the two web pages. The tests share
 * one fixture, which is reset before each of them to a signed-out user, a fresh world and an empty
 * event log. A test may sign in, opens the page, clicks, and then checks the label, the screens,
 * the events or the requests the server received. The login, identity and questionnaire screens
 * are placeholders, so the test itself changes the User fields those screens would have changed
 * and then calls finish() to let the page carry on.
 */
#include "FundPageTesting.h"

#include "core/net/ChangeNotice.h"
#include "core/screens/JoinInduce.h"
#include "core/web/WebViewController.h"
#include "devserver/world/DevWorld.h"
#include "platform/ActionSheet.h"
#include "platform/AlertView.h"
#include "platform/HttpClient.h"
#include "platform/NotificationCenter.h"
#include "platform/Toast.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SentRequests.h"
#include "tests/support/Settle.h"

#include <QAccessible>

namespace {

// The invitation to join is an overlay of the window, so it is looked for there by its class and
// not through presented(). The first match is returned, or null when no invitation is up, which
// the callers check before they click.
JoinInduce *panel(Window *window) {
    for (QWidget *overlay : window->overlays()) {
        if (auto *found = qobject_cast<JoinInduce *>(overlay))
            return found;
    }
    return nullptr;
}

// Leaves a presented placeholder the way the real screen would: dismissed, then its block called.
void finish(ViewController *screen, int status) {
    // A null screen also ends here, as casting null gives null. A failed QVERIFY returns from this
    // helper only, so the calling test runs on after it.
    auto *full = qobject_cast<FullScreenViewController *>(screen);
    QVERIFY(full);
    // The block is copied out before the screen is dismissed, so calling it afterwards does not
    // depend on what dismissal does to the screen.
    const auto process = full->dismissProcess();
    QVERIFY(process);
    screen->dismissViewController(false);
    // The tests pass 0 for a screen that was completed and 2 for one that was cancelled. The block
    // runs after the dismissal, so whatever the page opens next is not placed over a screen that
    // is still leaving.
    process(status);
}

// The newest alert stands last in the list: when the risk alert joins the version alert, this
// returns the risk alert. Null means that no alert is showing, which lets a test wait for one to
// appear.
AlertView *lastAlert() {
    const QList<AlertView *> alerts = AlertView::visibleAlerts();
    return alerts.isEmpty() ? nullptr : alerts.last();
}

// Both gates raise an alert of the same kind, so the tests tell which gate stopped the purchase by
// its message.
const QString RealNameMessage = QStringLiteral("您还未实名认证,请先实名认证再购买");
const QString RiskMessage = QStringLiteral("您还未进行风险评测,请先进行风险评测再购买");

} // namespace

// Qt Test runs init() and cleanup() around every test and every data row, so no test may count on
// what another one left on the page or in the world.
class TestFundActions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Made once for the whole run, because the constructor registers the screens and starts the
    // server; init() then only starts that server over.
    void initTestCase() { m_fixture = std::make_unique<FundScreenFixture>(); }
    void init() {
        // The reset must come first: it starts the world over, and a deletion made before it would
        // be lost with the old world.
        m_fixture->reset();
        // The development account watches 960004 in the world; these tests start without it.
        m_fixture->server->world().exec("DELETE FROM watch_funds WHERE code = '960004'");
    }
    void cleanup() { m_fixture->close(); }

    void watchListToggles();
    void watchListFailureChangesNothing();
    void watchListTakesOneTapAtATime();
    void watchListSignedOutInvitesAndReloads();
    void buySheet();
    void buyPassesEveryGate();
    void realNameThenRiskTest();
    void cancelledQuestionnaireNeverBuys();
    void finishedQuestionnaireStillNeedsARiskLevel();
    void signedOutRegistersThenBuys();
    void simulatedBuySkipsTheGates();
    void critiquesCarryEveryKey_data();
    void critiquesCarryEveryKey();
    void critiquesSignedOutAfterSignIn();
    void versionAlertKeepsItsOwnHandling();
    void scoreAndCompanyPages();

private:
    // Returns once the header's name is filled in. That may come from a cached copy, so the page's
    // own request need not have reached the server yet, and tests that count header requests wait
    // for it first.
    StockAndFundsDetail2ViewController *openEquity() {
        return m_fixture->openLoaded(FundScreenFixture::fund("960004", "澄岚新兴动力股票", "0", QString(), "10100"));
    }
    // Index 0 is the real purchase, 1 the simulated one and 2 cancel, in the order buySheet()
    // checks. Exactly one sheet must be up, or the click could land on a sheet left from an
    // earlier tap.
    void chooseRealBuy(StockAndFundsDetail2ViewController *page) {
        page->buyButton()->click();
        QCOMPARE(ActionSheet::visibleSheets().size(), 1);
        ActionSheet::visibleSheets().first()->clickButtonAtIndex(0);
    }

    std::unique_ptr<FundScreenFixture> m_fixture;
};

// Adds the fund and removes it again, checking at each step that the button's label, the page's
// data and the request agree.
void TestFundActions::watchListToggles() {
    m_fixture->signIn("110101199001011234", "3");
    StockAndFundsDetail2ViewController *page = openEquity();
    QCOMPARE(page->optionButton()->text(), QString("加自选"));

    page->optionButton()->click();
    // The change goes through the server, so the label has to be waited for. Once it has turned,
    // the request is sure to be in the server's log and first() has something to return.
    WAIT_COMPARE(page->optionButton()->text(), QString("删除自选"));
    const DevServer::Request added = m_fixture->requests("optional/addoptional").first();
    QCOMPARE(added.method, QString("POST"));
    QCOMPARE(ownFields(added), (QMap<QString, QString>{{"code", "960004"},
                                                       {"type", "2"},
                                                       {"userId", User::shareInstance()->userId},
                                                       {"userAuthStr", User::shareInstance()->userAuthStr}}));
    // The data must follow the label: "1" stands for a watched fund and "0" for one that is not.
    QCOMPARE(page->data().fundTypeInfo.attention, QString("1"));

    page->optionButton()->click();
    WAIT_COMPARE(page->optionButton()->text(), QString("加自选"));
    QCOMPARE(m_fixture->requests("optional/delOptional").size(), 1);
    QCOMPARE(page->data().fundTypeInfo.attention, QString("0"));

    const QList<QVariantMap> events = FundScreenFixture::events();
    // The whole list can be compared because reset() removes the log file. Opening the page writes
    // the first event, so index 1 below is the one for adding the fund.
    QCOMPARE(FundScreenFixture::eventIds(), QStringList({"fundDetail", "focusedOnFund", "unFocusedOnFund"}));
    QCOMPARE(events.at(1).value("attributes").toMap(),
             (QVariantMap{{"from", "fundDetailView"}, {"userID", User::shareInstance()->userId}}));
}

void TestFundActions::watchListFailureChangesNothing() {
    m_fixture->signIn("110101199001011234", "3");
    StockAndFundsDetail2ViewController *page = openEquity();
    // The scripted answer takes the place of the world's own. Its code is "201" where a successful
    // reply has "100", and its message is what the toast must show.
    m_fixture->server->script("optional/addoptional",
                              DevServer::Reply::json(R"({"code":"201","message":"自选数量已达上限"})"));
    page->optionButton()->click();
    // Waiting for the toast proves that the reply has been handled. Without it the two checks
    // below would pass at once, simply because nothing had happened yet.
    WAIT_COMPARE(Toast::history(), QStringList{"自选数量已达上限"});
    QCOMPARE(page->optionButton()->text(), QString("加自选"));
    QCOMPARE(page->data().fundTypeInfo.attention, QString("0"));
}

void TestFundActions::watchListTakesOneTapAtATime() {
    m_fixture->signIn("110101199001011234", "3");
    StockAndFundsDetail2ViewController *page = openEquity();
    DevServer::Reply slow = DevServer::Reply::success(QJsonObject{}, "添加自选成功");
    // The delay keeps the first request unanswered while the second tap arrives. With a fast reply
    // the second tap could count as a tap on an already watched fund.
    slow.delayMs = 300;
    m_fixture->server->script("optional/addoptional", slow);
    page->optionButton()->click();
    page->optionButton()->click();
    WAIT_COMPARE(page->optionButton()->text(), QString("删除自选"));
    // A second tap that got through could send another add or, if the page already took the fund
    // as watched, a delete, so both paths are counted.
    QCOMPARE(m_fixture->requests("optional/addoptional").size(), 1);
    QCOMPARE(m_fixture->requests("optional/delOptional").size(), 0);

    // The server now says the fund is watched; a cached copy of the earlier header must not undo the change.
    QByteArray body = m_fixture->server->answer({"GET", "fund/getFundInfo", {{"fCode", "960004"}}, {}}).body;
    // The add was answered by the script and not by the world, so the world's own header still
    // says "0". Only that field is changed; the rest of the header stays as the server gives it.
    body.replace("\"attention\":\"0\"", "\"attention\":\"1\"");
    m_fixture->server->script("fund/getFundInfo", DevServer::Reply::json(body));
    QStringList shown;
    QObject listener;
    // Notes the label at each of the page's notifications. A brief fall back to the old label
    // would be caught here even if the last label is right again.
    NotificationCenter::defaultCenter()->addObserver(
        &listener, "StockAndFundsDetail2ViewController",
        [&](const Notification &) { shown.append(page->optionButton()->text()); });
    // Opening the page has already asked for the header, so the reload is measured against this
    // count and not against zero.
    const int headers = m_fixture->requests("fund/getFundInfo").size();
    // A sign-in's notice reloads the header.
    ChangeNotice::shared()->post(ChangeNotice::Session);
    WAIT_COMPARE(m_fixture->requests("fund/getFundInfo").size(), headers + 1);
    // Both halves are needed: the data was already "1" after the add, so only a recorded
    // notification shows that the page has taken in a header since.
    WAIT_VERIFY(!shown.isEmpty() && page->data().fundTypeInfo.attention == "1");
    // Late replies and redraws get their chance here, as the next check is that something did not
    // happen.
    QVERIFY(settle());
    QVERIFY(!shown.contains("加自选"));
    QCOMPARE(page->optionButton()->text(), QString("删除自选"));

    page->optionButton()->click();
    WAIT_COMPARE(page->optionButton()->text(), QString("加自选"));
    QCOMPARE(m_fixture->requests("optional/delOptional").size(), 1);
    // Later tests must not start from the watched header cached here.
    HttpClient::shared()->clearCache();
}

// Follows a signed-out tap through the invitation and the login screen back to the page, which
// must reload its header for the new user exactly once.
void TestFundActions::watchListSignedOutInvitesAndReloads() {
    StockAndFundsDetail2ViewController *page = openEquity();
    page->optionButton()->click();
    JoinInduce *invitation = panel(m_fixture->window.get());
    QVERIFY(invitation);
    // Signed out, the tap must stop at the invitation and send nothing.
    QVERIFY(m_fixture->requests("optional/addoptional").isEmpty());
    // A reader hears it as it shows, by its heading.
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(invitation);
    QCOMPARE(heard->role(), QAccessible::AlertMessage);
    QCOMPARE(heard->text(QAccessible::Name), QString("加入Orbelune"));

    invitation->loginBtn()->click();
    QCOMPARE(FundScreenFixture::screenName(m_fixture->presented()), QString("LoginViewController"));
    // Sets the user and the login flag directly and tells no screen, which is why the notice is
    // posted by hand further down.
    m_fixture->signIn("110101199001011234", "3");
    // A cached header may have come first; the page's own request reaches the server too.
    WAIT_COMPARE(m_fixture->requests("fund/getFundInfo").size(), 1);
    const int headers = m_fixture->requests("fund/getFundInfo").size();
    // The sign-in's reply tells every screen; the page, covered, reloads its header once as it shows again.
    ChangeNotice::shared()->post(ChangeNotice::Everything, m_fixture->presented());
    // Dismissing the login screen uncovers the page, and that is when the reload is due. The
    // notice has to be posted before this, while the page is still covered.
    finish(m_fixture->presented(), 0);
    WAIT_COMPARE(m_fixture->requests("fund/getFundInfo").size(), headers + 1);
    // The wait above ends as soon as the count is reached, so a second reload would slip past it.
    // Settling and counting again shows that there was just one.
    QVERIFY(settle());
    QCOMPARE(m_fixture->requests("fund/getFundInfo").size(), headers + 1);
    // The reload must carry the new user's id, or the header's watched flag would not be this
    // user's.
    QCOMPARE(m_fixture->requests("fund/getFundInfo").last().params.value("userId"), User::shareInstance()->userId);

    page->optionButton()->click();
    WAIT_COMPARE(m_fixture->requests("optional/addoptional").size(), 1);
}

void TestFundActions::buySheet() {
    m_fixture->signIn("110101199001011234", "3");
    StockAndFundsDetail2ViewController *page = openEquity();
    page->buyButton()->click();
    // value(0) gives null when no sheet is up, so the test fails at the check below and not by
    // reading past the end of an empty list.
    ActionSheet *sheet = ActionSheet::visibleSheets().value(0);
    QVERIFY(sheet);
    QCOMPARE(sheet->title(), QString());
    QCOMPARE(sheet->buttonTitles(), QStringList({"实盘购买", "模拟购买", "取消"}));
    QCOMPARE(sheet->tag(), 0);
    renderToPng(m_fixture->window.get(), "fundpage-buy-sheet");
    // Cancel must leave the page on top of the stack with nothing presented over it.
    sheet->clickButtonAtIndex(2);
    QCOMPARE(m_fixture->top(), page);
    QVERIFY(!m_fixture->presented());
}

// With an ID card and a risk level other than "0" neither gate has a reason to stop, so the buying
// screen is on top as soon as the click returns.
void TestFundActions::buyPassesEveryGate() {
    m_fixture->signIn("110101199001011234", "2");
    StockAndFundsDetail2ViewController *page = openEquity();
    chooseRealBuy(page);
    QCOMPARE(FundScreenFixture::screenName(m_fixture->top()), QString("BuyFundInputViewController"));
    auto *buy = qobject_cast<FullScreenViewController *>(m_fixture->top());
    // The real purchase is marked "real" and names the fund's kind under "fund_money_type"; the
    // simulated one uses "virtual" and "money_type". The comparison covers the whole map, so an
    // extra or missing key fails too.
    QCOMPARE(buy->passDic(), (QVariantMap{{"code", "960004"},
                                          {"name", "澄岚新兴动力股票"},
                                          {"state", "real"},
                                          {"fund_money_type", "0"},
                                          {"step", "1"}}));
    const QVariantMap event = FundScreenFixture::events().last();
    QCOMPARE(event.value("id").toString(), QString("realFirmBuy"));
    QCOMPARE(event.value("attributes").toMap(), (QVariantMap{{"userID", User::shareInstance()->userId},
                                                             {"fundCode", "960004"},
                                                             {"fundName", "澄岚新兴动力股票"},
                                                             {"fundType", "unKnown"}}));
}

void TestFundActions::realNameThenRiskTest() {
    // An empty ID card and level "0" would fail both gates, which shows their order: the real name
    // is asked for first.
    m_fixture->signIn("", "0");
    StockAndFundsDetail2ViewController *page = openEquity();
    chooseRealBuy(page);
    AlertView *alert = lastAlert();
    QVERIFY(alert);
    QCOMPARE(alert->title(), QString("提示"));
    QCOMPARE(alert->message(), RealNameMessage);
    QCOMPARE(alert->buttonTitles(), QStringList({"取消", "确认"}));
    renderToPng(m_fixture->window.get(), "fundpage-realname-gate");
    alert->clickButtonAtIndex(1);
    QCOMPARE(FundScreenFixture::screenName(m_fixture->presented()), QString("AuthMeViewController"));
    QCOMPARE(m_fixture->presented()->property("authorStyle").toString(), QString("step1"));

    // The placeholder changes nothing in the user, so the ID card is filled in before finish().
    // The page then goes on by itself to the next gate, which still sees level "0".
    User::shareInstance()->id_card = "110101199001011234";
    finish(m_fixture->presented(), 0);
    alert = lastAlert();
    QVERIFY(alert);
    QCOMPARE(alert->message(), RiskMessage);
    QCOMPARE(alert->buttonTitles(), QStringList({"取消", "评测"}));
    alert->clickButtonAtIndex(0);
    QCOMPARE(m_fixture->top(), page);
    QVERIFY(!m_fixture->presented());
}

void TestFundActions::cancelledQuestionnaireNeverBuys() {
    m_fixture->signIn("110101199001011234", "0");
    StockAndFundsDetail2ViewController *page = openEquity();
    chooseRealBuy(page);
    QCOMPARE(lastAlert()->message(), RiskMessage);
    lastAlert()->clickButtonAtIndex(1);
    QCOMPARE(FundScreenFixture::screenName(m_fixture->presented()), QString("VentureTestViewController"));
    // Status 2 ends the purchase: the page neither opens the buying screen nor asks about the risk
    // test again. Compare the next test, where status 0 without a level does ask again.
    finish(m_fixture->presented(), 2);
    QCOMPARE(m_fixture->top(), page);
    QVERIFY(AlertView::visibleAlerts().isEmpty());
}

void TestFundActions::finishedQuestionnaireStillNeedsARiskLevel() {
    m_fixture->signIn("110101199001011234", "0");
    StockAndFundsDetail2ViewController *page = openEquity();
    chooseRealBuy(page);
    lastAlert()->clickButtonAtIndex(1);
    // Finished, but no level came back: the gate stops the road again.
    finish(m_fixture->presented(), 0);
    QCOMPARE(m_fixture->top(), page);
    QCOMPARE(lastAlert()->message(), RiskMessage);
    lastAlert()->clickButtonAtIndex(1);
    // The level is set before the questionnaire finishes, because the page looks at the user again
    // when the block is called. With "3" in place of "0" the same road now ends at the buying
    // screen.
    User::shareInstance()->risk_level = "3";
    finish(m_fixture->presented(), 0);
    QCOMPARE(FundScreenFixture::screenName(m_fixture->top()), QString("BuyFundInputViewController"));
}

void TestFundActions::signedOutRegistersThenBuys() {
    StockAndFundsDetail2ViewController *page = openEquity();
    chooseRealBuy(page);
    JoinInduce *invitation = panel(m_fixture->window.get());
    QVERIFY(invitation);
    invitation->registerBtn()->click();
    auto *regist = qobject_cast<FullScreenViewController *>(m_fixture->presented());
    QCOMPARE(FundScreenFixture::screenName(regist), QString("RegistCommitViewController"));
    QCOMPARE(regist->builder(), QString("regist"));
    // Cancelling leads nowhere.
    m_fixture->signIn("110101199001011234", "4");
    // The user is already signed in with an ID card and level "4", so every gate would let the
    // purchase through. Only the cancelled status holds it back.
    finish(regist, 2);
    QCOMPARE(m_fixture->top(), page);

    // A new tap starts the purchase afresh and, with the same user, goes straight to the buying
    // screen.
    chooseRealBuy(page);
    QCOMPARE(FundScreenFixture::screenName(m_fixture->top()), QString("BuyFundInputViewController"));
}

void TestFundActions::simulatedBuySkipsTheGates() {
    // On the real road this user would be stopped by the real-name gate and then by the risk gate,
    // so the absence of an alert below means something.
    m_fixture->signIn("", "0");
    StockAndFundsDetail2ViewController *page =
        m_fixture->openLoaded(FundScreenFixture::fund("960001", "澄岚添益货币A", "1"));
    page->buyButton()->click();
    ActionSheet::visibleSheets().first()->clickButtonAtIndex(1);
    QVERIFY(AlertView::visibleAlerts().isEmpty());
    auto *simulated = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(FundScreenFixture::screenName(simulated), QString("FundMoneyInputViewController"));
    QCOMPARE(simulated->builder(), QString("simulat_buy"));
    QCOMPARE(
        simulated->passDic(),
        (QVariantMap{
            {"code", "960001"}, {"name", "澄岚添益货币A"}, {"state", "virtual"}, {"money_type", "1"}, {"step", "1"}}));
}

// One row for each header path: kind "0" loads fund/getFundInfo and kind "1" loads
// fund/GetMoneyFundInfo, and both must hand over the same five keys.
void TestFundActions::critiquesCarryEveryKey_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("moneyType");
    QTest::addColumn<QVariantMap>("handOver");
    QTest::newRow("ordinary") << "960004"
                              << "0"
                              << QVariantMap{{"fundId", "960004"},
                                             {"fundName", "澄岚新兴动力股票"},
                                             {"fundCode", "960004"},
                                             {"objId", "960004"},
                                             {"fund_money_type", "0"}};
    QTest::newRow("money") << "960001"
                           << "1"
                           << QVariantMap{{"fundId", "960001"},
                                          {"fundName", "澄岚添益货币A"},
                                          {"fundCode", "960001"},
                                          {"objId", "960001"},
                                          {"fund_money_type", "1"}};
}

void TestFundActions::critiquesCarryEveryKey() {
    QFETCH(QString, code);
    QFETCH(QString, moneyType);
    QFETCH(QVariantMap, handOver);
    m_fixture->signIn("110101199001011234", "3");
    // The fund is opened without a name, so the name expected in the hand-over can only come from
    // the header reply.
    StockAndFundsDetail2ViewController *page = m_fixture->openLoaded(FundScreenFixture::fund(code, "", moneyType));
    page->critiqueButton()->click();
    auto *critiques = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(FundScreenFixture::screenName(critiques), QString("FundCriticleTableViewCellViewController"));
    QCOMPARE(critiques->passDic(), handOver);
    // QCOMPARE needs both sides to have the same type, and the cast also gives the address of the
    // page's delegate part, which may differ from that of the page itself.
    QCOMPARE(critiques->passDelegate(), static_cast<PassValueDelegate *>(page));
    QCOMPARE(FundScreenFixture::eventIds().last(), QString("viewFundCriticism"));

    // A critique written on the list reloads the critique count once, as the page shows again; leaving the list
    // without one loads nothing.
    const QString path = moneyType == "1" ? "fund/GetMoneyFundInfo" : "fund/getFundInfo";
    // A cached header may have come first; the page's own request reaches the server too.
    WAIT_VERIFY(!m_fixture->requests(path).isEmpty() && settle());
    const int headers = m_fixture->requests(path).size();
    ChangeNotice::shared()->post(ChangeNotice::Feeds, critiques);
    m_fixture->nav->popViewController(false);
    // The placeholder list does not call its delegate, so the test does. Showing again and this
    // call are both occasions to reload, yet together they may cause only one.
    page->passValue(QVariant());
    WAIT_COMPARE(m_fixture->requests(path).size(), headers + 1);
    QVERIFY(settle());
    QCOMPARE(m_fixture->requests(path).size(), headers + 1);
    page->critiqueButton()->click();
    m_fixture->nav->popViewController(false);
    // The same way back without a notice: neither the return nor this call may ask the server
    // again.
    page->passValue(QVariant());
    QVERIFY(settle());
    QCOMPARE(m_fixture->requests(path).size(), headers + 1);
}

void TestFundActions::critiquesSignedOutAfterSignIn() {
    // A fund opened from a push has only its code; the list still gets every key. No cached copy of an
    // earlier test's full reply may fill the names in.
    HttpClient::shared()->clearCache();
    // The reply succeeds but holds no fields. openLoaded() would wait in vain for a name, so the
    // page is opened with open() and the test waits for the request instead.
    m_fixture->server->script("fund/getFundInfo", DevServer::Reply::json(R"({"code":"100","data":{"result":{}}})"));
    DepositionPlan_FundInfo fund;
    fund.fundCode = "960004";
    StockAndFundsDetail2ViewController *page = m_fixture->open(fund);
    WAIT_COMPARE(m_fixture->requests("fund/getFundInfo").size(), 1);
    page->critiqueButton()->click();
    JoinInduce *invitation = panel(m_fixture->window.get());
    QVERIFY(invitation);
    invitation->loginBtn()->click();
    m_fixture->signIn("110101199001011234", "3");
    finish(m_fixture->presented(), 0);
    auto *critiques = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(FundScreenFixture::screenName(critiques), QString("FundCriticleTableViewCellViewController"));
    // Only the fund code was handed to the page. The other keys would be filled from the header,
    // so they are empty here, but they must still be present.
    QCOMPARE(critiques->passDic(),
             (QVariantMap{
                 {"fundId", ""}, {"fundName", ""}, {"fundCode", "960004"}, {"objId", ""}, {"fund_money_type", ""}}));
}

void TestFundActions::versionAlertKeepsItsOwnHandling() {
    // Takes back the setDone() of the fixture's reset, so that the version check runs in this
    // test. This and the scripted reply must come before the page is opened.
    UpdateCheck::reset();
    m_fixture->server->script(
        "version/getVersion",
        DevServer::Reply::json(
            R"({"code":"100","data":{"result":{"version":"1.4.0","isUpdate":"0","IOSUrl":"https://m.orbelune.cn/download"}},"version":"1.4.0","isUpdate":"0","IOSUrl":"https://m.orbelune.cn/download"})"));
    m_fixture->signIn("110101199001011234", "0");
    StockAndFundsDetail2ViewController *page = openEquity();
    // The alert depends on the server's reply and so has to be waited for, unlike the gates'
    // alerts, which are up when the click returns.
    WAIT_VERIFY(lastAlert());
    AlertView *update = lastAlert();
    QCOMPARE(update->tag(), 101);
    QCOMPARE(update->buttonTitles(), QStringList({"暂不", "更新"}));

    // The risk gate's alert answers for itself, whatever the version alert does.
    chooseRealBuy(page);
    AlertView *risk = lastAlert();
    QVERIFY(risk != update);
    QCOMPARE(risk->message(), RiskMessage);
    // Index 1 means "update" on one alert and "take the test" on the other, so the screen that
    // opens shows which handler ran.
    risk->clickButtonAtIndex(1);
    QCOMPARE(FundScreenFixture::screenName(m_fixture->presented()), QString("VentureTestViewController"));
    finish(m_fixture->presented(), 2);
    QCOMPARE(m_fixture->top(), page);
    // Answering the risk alert must not have closed the version alert beneath it.
    QVERIFY(AlertView::visibleAlerts().contains(update));
}

void TestFundActions::scoreAndCompanyPages() {
    // Nobody is signed in here: both web pages open without an invitation.
    StockAndFundsDetail2ViewController *page = openEquity();
    page->rightBtn()->click();
    auto *score = qobject_cast<WebViewController *>(m_fixture->top());
    QVERIFY(score);
    QCOMPARE(score->reqUrlStr(), m_fixture->server->webBasePath() + "/wx/FundScore?fCode=960004&src=ios");
    // The score page has to go first. It is a WebViewController as well, so the cast further down
    // would accept it even if the row had opened nothing.
    m_fixture->nav->popViewController(false);

    page->tableView()->scrollToRow({3, 0}, false);
    page->tableView()->selectRow({3, 0});
    auto *company = qobject_cast<WebViewController *>(m_fixture->top());
    QVERIFY(company);
    QCOMPARE(company->reqUrlStr(), m_fixture->server->webBasePath() + "/fundinfo/company?fCode=960004&src=ios");
}

ORBELUNE_TEST_MAIN(TestFundActions)
#include "tst_fundactions.moc"
