/*
 * Drives the list of another user's position changes, from the server's reply through the drawn
 * rows to the follow button that leads to a trade. Tests push the screen with open(), reach a row
 * with row() and read or tap it. A follow by a signed-out or incomplete user stops at login, the
 * real-name check and the risk questionnaire, which the tests answer through alert(), gateScreen()
 * and finish(). These gates judge the shared session user, so a test changes it before the step
 * that reads it.
 */
#include "SimulatedTesting.h"

#include "assets/simulated/HoldShareModifyTableViewCell.h"
#include "assets/simulated/HoldShareModifyViewController.h"
#include "core/api/SimulationApi.h"
#include "core/screens/JoinInduce.h"
#include "core/screens/MoneyGate.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/AlertView.h"
#include "platform/AnalyticsKit.h"
#include "platform/RefreshControl.h"
#include "tests/support/EventLoopWait.h"

#include <QAccessible>
#include <QFile>
#include <QJsonArray>

namespace {

// Only the kind and the amount vary. The rest is fixed so that rows() can expect 10%→25% from the
// two rates and 1.2000 from the net value.
QJsonObject change(const QString &amountType, const QString &amount) {
    return {{"create_date", "1700000000"},
            {"fund_code", "960005"},
            {"fund_name", "澄岚医疗创新混合"},
            {"amount_type", amountType},
            {"amount", amount},
            {"old_rate", "10"},
            {"now_rate", "25"},
            {"net", "1.2"},
            {"fund_money_type", "0"}};
}

} // namespace

class TestHoldShareModify : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<SimulatedFixture>(); }
    // The analytics log is removed before each test and data row, so an event that
    // followOpensTheTrade() finds there was written by that row's own tap and not by an earlier
    // one.
    void init() {
        m_fixture->reset();
        QFile::remove(AnalyticsKit::shared()->logFilePath());
    }
    void cleanup() {
        resetPromptsAndToasts();
        m_fixture->close();
    }

    void listsAnotherUsersChanges();
    void rows_data();
    void rows();
    void aReducedPositionShowsBothRatesWhole();
    void followOpensTheTrade_data();
    void followOpensTheTrade();
    void signedOutFollowWalksEveryGate();
    void gateCancelsStopTheFollow_data();
    void gateCancelsStopTheFollow();
    void backReportsToTheOpener();

private:
    // Scripts a reply only when there are changes to show; with an empty array the server's seeded
    // data answers, which listsAnotherUsersChanges() reads. The script has to be in place before
    // the push, which sets off the request.
    HoldShareModifyViewController *open(const QJsonArray &changes) {
        if (!changes.isEmpty())
            m_fixture->server->script(SimulationApi::RecordListHerPath,
                                      TradingFixture::reply("100", QJsonObject{{"data_list", changes}}));
        auto *screen = m_fixture->push(new HoldShareModifyViewController, {{"tuserId", "20001"}});
        // An idle header alone would also be true before the request starts, so the request and
        // the rows are checked too. Callers go straight on to read row 0.
        waitOrFail([&] {
            return !m_fixture->requests(SimulationApi::RecordListHerPath).isEmpty() &&
                   !screen->tableView()->refreshHeader()->isRefreshing() &&
                   screen->tableView()->numberOfRowsInSection(0) > 0;
        });
        return screen;
    }
    static HoldShareModifyTableViewCell *row(HoldShareModifyViewController *screen, int index) {
        screen->tableView()->scrollToRow({0, index}, false);
        return qobject_cast<HoldShareModifyTableViewCell *>(screen->tableView()->cellForRow({0, index}));
    }
    static void tapFollow(HoldShareModifyViewController *screen, int index) { row(screen, index)->actionBtn->click(); }
    // The gate screens are presented in a navigation stack of their own, so the one sought is on
    // top of that stack. Null means that no such stack is presented.
    FullScreenViewController *gateScreen() const {
        if (auto *stack = qobject_cast<NavigationController *>(m_fixture->nav->presentedViewController()))
            return qobject_cast<FullScreenViewController *>(stack->topViewController());
        return nullptr;
    }
    // Ends a gate screen in place of the user, with 0 for done and 2 for left. The handler is
    // copied out before the dismissal, since the screen may be gone afterwards, and called last
    // because it can bring up the next alert at once.
    void finish(int status) {
        FullScreenViewController *screen = gateScreen();
        QVERIFY(screen);
        const auto process = screen->dismissProcess();
        m_fixture->nav->dismissViewController(false);
        process(status);
    }
    static AlertView *alert() {
        const QList<AlertView *> alerts = AlertView::visibleAlerts();
        return alerts.isEmpty() ? nullptr : alerts.last();
    }
    // Writes to the session user directly, without a request. An empty identity card makes the
    // real-name gate stop a follow, and a risk level of 0 makes the questionnaire gate do so.
    static void setUser(const QString &idCard, const QString &risk) {
        User::shareInstance()->id_card = idCard;
        User::shareInstance()->risk_level = risk;
    }

    std::unique_ptr<SimulatedFixture> m_fixture;
};

void TestHoldShareModify::listsAnotherUsersChanges() {
    SimulatedFixture::signOut();
    HoldShareModifyViewController *screen = open({});
    const DevServer::Request sent = m_fixture->requests(SimulationApi::RecordListHerPath).first();
    QCOMPARE(sent.params.value("tuserId"), QString("20001"));
    // A signed-out reader may see the list too, so the reader's own id is empty while tuserId
    // names the person looked at. A missing parameter passes as well, since QString() equals an
    // empty string.
    QCOMPARE(sent.params.value("userId"), QString());
    QCOMPARE(sent.params.value("page"), QString("1"));
    QCOMPARE(sent.params.value("pageSize"), QString("10"));
    QCOMPARE(screen->navigationItem()->title(), QString("调仓记录"));
    // The development account's seeded simulated buy.
    HoldShareModifyTableViewCell *cell = row(screen, 0);
    QCOMPARE(cell->fundNameLB->text(), QString("澄岚新兴动力股票"));
    QCOMPARE(cell->shareOrMoneyLB->text(), QString("917.95元"));
    renderToPng(m_fixture->window.get(), "hold_share_modify");
}

void TestHoldShareModify::rows_data() {
    QTest::addColumn<QString>("amountType");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("heard"); // what a screen reader hears of the arrow
    QTest::newRow("buy") << "1"
                         << "5000"
                         << "5,000.00元"
                         << "交易记录-买入"
                         << "买入";
    QTest::newRow("sale") << "2"
                          << "1234.5"
                          << "1,234.50份"
                          << "交易记录-卖出"
                          << "卖出";
    // A kind that is neither buy nor sale gets no unit after its amount, 7.00 instead of 7.00元 or
    // 7.00份, and falls back to the buy picture and its spoken word.
    QTest::newRow("other") << "3"
                           << "7"
                           << "7.00"
                           << "交易记录-买入"
                           << "买入";
}

void TestHoldShareModify::rows() {
    QFETCH(QString, amountType);
    QFETCH(QString, amount);
    QFETCH(QString, shown);
    QFETCH(QString, icon);
    QFETCH(QString, heard);
    HoldShareModifyTableViewCell *cell = row(open({change(amountType, amount)}), 0);
    QCOMPARE(cell->shareOrMoneyLB->text(), shown);
    QCOMPARE(cell->iconName(), icon);
    const QString read = QAccessible::queryAccessibleInterface(cell)->text(QAccessible::Name);
    QVERIFY2(read.startsWith(heard + ' '), qPrintable(read));
    QCOMPARE(cell->holdShareChangeLB->text(), QString("10%→25%"));
    QCOMPARE(cell->pureValueLB->text(), QString("1.2000"));
    QCOMPARE(cell->timeLB->text(), Utils::formatTimeInterval(1700000000, "yyyy-MM-dd HH:mm"));
}

void TestHoldShareModify::aReducedPositionShowsBothRatesWhole() {
    // Two decimals in both rates make the text 13 characters long instead of the 7 of 10%→25%,
    // which is the wide case the label has to fit.
    QJsonObject reduced = change("2", "1234.5");
    reduced["old_rate"] = "30.00";
    reduced["now_rate"] = "25.00";
    HoldShareModifyViewController *screen = open({reduced});
    QLabel *rates = row(screen, 0)->holdShareChangeLB;
    QCOMPARE(rates->text(), QString("30.00%→25.00%"));
    // At its own size: neither cut at the left ("0.00%→25.00%") nor shrunk.
    QVERIFY(rates->fontMetrics().horizontalAdvance(rates->text()) <= rates->contentsRect().width());
    // geometry() is relative to the parent widget, so these two checks mean something only while
    // the label, the button and the time share one parent.
    QVERIFY(!rates->geometry().intersects(row(screen, 0)->actionBtn->geometry()));
    QVERIFY(!rates->geometry().intersects(row(screen, 0)->timeLB->geometry()));
    renderToPng(m_fixture->window.get(), "holdsharemodify-reduced");
}

void TestHoldShareModify::followOpensTheTrade_data() {
    QTest::addColumn<QString>("amountType");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("event");
    QTest::newRow("buy") << "1"
                         << "BuyFundInputViewController"
                         << "fellowInvestInAlterShareHoldBuy";
    QTest::newRow("sale") << "2"
                          << "SaleFundInputViewController"
                          << "fellowInvestInAlterShareHoldSale";
    QTest::newRow("neither") << "3"
                             << ""
                             << "";
}

void TestHoldShareModify::followOpensTheTrade() {
    QFETCH(QString, amountType);
    QFETCH(QString, screen);
    QFETCH(QString, event);
    HoldShareModifyViewController *list = open({change(amountType, "5000")});
    tapFollow(list, 0);
    if (screen.isEmpty()) {
        QCOMPARE(m_fixture->top(), list);
        return;
    }
    auto *input = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(TradingFixture::screenName(input), screen);
    QCOMPARE(input->passDic().value("code").toString(), QString("960005"));
    QCOMPARE(input->passDic().value("state").toString(), QString("real"));
    // The amount travels as the server gave it, 5000, and not as the row shows it, 5,000.00元.
    QCOMPARE(input->passDic().value("amount").toString(), QString("5000"));
    QCOMPARE(input->passDic().value("step").toString(), QString("1"));
    QFile log(AnalyticsKit::shared()->logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray events = log.readAll();
    QVERIFY(events.contains(event.toUtf8()));
    QVERIFY(events.contains(User::shareInstance()->userId.toUtf8()));
}

void TestHoldShareModify::signedOutFollowWalksEveryGate() {
    HoldShareModifyViewController *list = open({change("1", "5000")});
    SimulatedFixture::signOut();
    tapFollow(list, 0);
    JoinInduce *panel = nullptr;
    for (QWidget *overlay : m_fixture->window->overlays())
        panel = panel ? panel : qobject_cast<JoinInduce *>(overlay);
    QVERIFY(panel);
    panel->btnAction(panel->loginBtn());
    QCOMPARE(TradingFixture::screenName(gateScreen()), QString("LoginViewController"));
    m_fixture->signIn(QStringLiteral("13800138000"));
    // The user is changed before finish(0), because the follow resumes in the handler and judges
    // the user as it is then. The empty card brings up the real-name alert, a filled card with
    // risk 0 the risk alert, and risk 2 lets the trade open.
    setUser("", "0");
    finish(0);
    QVERIFY(alert());
    QCOMPARE(alert()->tag(), MoneyGate::RealNameAlertTag);
    alert()->clickButtonAtIndex(1);
    QCOMPARE(TradingFixture::screenName(gateScreen()), QString("AuthMeViewController"));
    setUser("110101199001011234", "0");
    finish(0);
    QVERIFY(alert());
    QCOMPARE(alert()->tag(), MoneyGate::RiskTestAlertTag);
    alert()->clickButtonAtIndex(1);
    QCOMPARE(TradingFixture::screenName(gateScreen()), QString("VentureTestViewController"));
    setUser("110101199001011234", "2");
    finish(0);
    QCOMPARE(TradingFixture::screenName(m_fixture->top()), QString("BuyFundInputViewController"));
}

// Each gate is left in two ways, by its alert's cancel button or from the screen behind the alert.
// The real-name rows keep the risk at 2 and the risk rows have a card, so only the gate under test
// can stop the follow.
void TestHoldShareModify::gateCancelsStopTheFollow_data() {
    QTest::addColumn<QString>("idCard");
    QTest::addColumn<QString>("risk");
    QTest::addColumn<bool>("byAlert");
    QTest::newRow("real-name alert cancelled") << ""
                                               << "2" << true;
    QTest::newRow("real-name screen left") << ""
                                           << "2" << false;
    QTest::newRow("risk alert cancelled") << "110101199001011234"
                                          << "0" << true;
    QTest::newRow("questionnaire left") << "110101199001011234"
                                        << "0" << false;
}

void TestHoldShareModify::gateCancelsStopTheFollow() {
    QFETCH(QString, idCard);
    QFETCH(QString, risk);
    QFETCH(bool, byAlert);
    HoldShareModifyViewController *list = open({change("2", "100")});
    setUser(idCard, risk);
    tapFollow(list, 0);
    QVERIFY(alert());
    if (byAlert) {
        alert()->clickButtonAtIndex(0);
    } else {
        // Button 1 goes on to the gate's screen, where button 0 cancels. Status 2 then reports
        // that screen as left, after which neither another alert nor the trade may appear.
        alert()->clickButtonAtIndex(1);
        QVERIFY(gateScreen());
        finish(2);
    }
    QVERIFY(!alert());
    QCOMPARE(m_fixture->top(), list);
}

void TestHoldShareModify::backReportsToTheOpener() {
    HoldShareModifyViewController *list = open({change("1", "1")});
    QList<int> reported;
    // Appending each status, instead of keeping the last, lets the comparison below catch a second
    // report. Back has to report 0 once.
    list->setDismissProcess([&reported](int status) { reported.append(status); });
    list->leftbtn()->click();
    WAIT_VERIFY(m_fixture->top() == m_fixture->home);
    QCOMPARE(reported, QList<int>({0}));
}

ORBELUNE_TEST_MAIN(TestHoldShareModify)

#include "tst_holdsharemodify.moc"
