/*
 * Opens the result page with different hand-overs and checks what it shows and where its buttons
 * lead. Qt Test runs init() and cleanup() around each test function and each data row, so a case
 * starts with a fresh window and navigation stack. The tests get their page from open(), which
 * pushes it on top of the screens init() has stacked. Functions ending in _data fill the table
 * whose columns the function of the same name fetches.
 */
#include "core/screens/FullScreenViewController.h"
#include "core/session/User.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ScreenRegistry.h"
#include "platform/TableView.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ReloadedWidgets.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/TestSetup.h"
#include "trading/TradingScreens.h"
#include "trading/result/WebSuccessViewController.h"

#include <QLabel>
#include <QTest>

#include <memory>

class TestWebResult : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        registerTradingScreens();
    }
    // The controller's root and the three pushes make a stack of four, indices 0 to 3, so a page
    // from open() sits at index 4 and has screens below it to go back to.
    void init() {
        m_window = std::make_unique<Window>();
        m_nav = new NavigationController(new FullScreenViewController);
        m_window->setRootViewController(m_nav);
        m_window->makeKeyAndVisible();
        for (int i = 0; i < 3; ++i)
            m_nav->pushViewController(new FullScreenViewController, false);
    }
    void cleanup() { m_window.reset(); }

    void heads_data();
    void heads();
    void authenticatedListsTheCard();
    void backReturnsToStep_data();
    void backReturnsToStep();
    void unknownOutcomePointsToRecords();
    void reloadsMakeNoNewSectionViews_data();
    void reloadsMakeNoNewSectionViews();

private:
    // The hand-over is set before the push so that it is in place when the page loads. The pointer
    // returned is for looking only: the tests never delete it.
    WebSuccessViewController *open(const QVariantMap &passDic) {
        auto *page = new WebSuccessViewController;
        page->setPassDic(passDic);
        m_nav->pushViewController(page, false);
        return page;
    }

    std::unique_ptr<Window> m_window;
    NavigationController *m_nav = nullptr;
};

void TestWebResult::heads_data() {
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QVariant>("state");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("reasonShown");
    QTest::newRow("paid, text 0") << "rich" << QVariant("0") << "支付结果"
                                  << "恭喜您,支付成功!" << false;
    // The state may come as a number as well as text, and both must read as success.
    QTest::newRow("paid, number 0") << "rich" << QVariant(0) << "支付结果"
                                    << "恭喜您,支付成功!" << false;
    QTest::newRow("redeem refused") << "redeem" << QVariant("-1") << "赎回结果"
                                    << "对不起,赎回失败!" << true;
    QTest::newRow("cancel done") << "cancel" << QVariant("0") << "撤回结果"
                                 << "恭喜您,撤回成功!" << false;
    // An invalid QVariant tells heads() to leave the key out altogether, so this row covers a
    // reply without a state.
    QTest::newRow("missing state is no success") << "rich" << QVariant() << "支付结果"
                                                 << "对不起,支付失败!" << true;
    QTest::newRow("garbled state is no success") << "rich" << QVariant("ok") << "支付结果"
                                                 << "对不起,支付失败!" << true;
    QTest::newRow("author refused") << "author" << QVariant("1") << "实名认证"
                                    << "对不起,实名认证失败!" << true;
    QTest::newRow("other builder") << "other" << QVariant("0") << ""
                                   << "" << false;
}

void TestWebResult::heads() {
    QFETCH(QString, builder);
    QFETCH(QVariant, state);
    QFETCH(QString, title);
    QFETCH(QString, tip);
    QFETCH(bool, reasonShown);
    QVariantMap jsonDic{{"hintMessage", "余额不足"}};
    if (state.isValid())
        jsonDic.insert("state", state);
    WebSuccessViewController *page = open({{"builder", builder}, {"jsonDic", jsonDic}});
    QCOMPARE(page->navigationItem()->title(), title);
    QCOMPARE(page->stateTip()->text(), tip);
    QCOMPARE(page->tableView()->numberOfSections(), 1);
    QCOMPARE(page->tableView()->rectForRow({0, 0}).height(), 0.0);
    QStringList footerTexts;
    for (QLabel *label : page->tableView()->findChildren<QLabel *>())
        footerTexts.append(label->text());
    // The hint is handed over in every row, successes too; a success must not show it.
    QCOMPARE(footerTexts.contains("失败原因:余额不足"), reasonShown);
    QVERIFY(footerTexts.contains("本交易由基金销售机构Tessaline财富管理公司提供\n基金销售资格证书:000000000"));
    renderToPng(m_window.get(), QStringLiteral("result-%1-%2").arg(builder, state.toString()));
}

// The hand-over brings only the state: the card rows come from the shared User, which is therefore
// filled before the page opens.
void TestWebResult::authenticatedListsTheCard() {
    User *user = User::shareInstance();
    user->um_account_name = "林澄岚";
    user->id_card = "330106199001011234";
    user->bank_name = "澄岚银行";
    user->bank_card = "6217000010001234567";
    user->bank_phone = "13800138000";
    WebSuccessViewController *page = open({{"builder", "author"}, {"jsonDic", QVariantMap{{"state", "0"}}}});
    QCOMPARE(page->navigationItem()->title(), QString("实名认证"));
    QCOMPARE(page->tableView()->numberOfSections(), 2);
    QCOMPARE(page->tableView()->rectForRow({1, 0}).height(), 77.0);
    QStringList texts;
    for (QLabel *label : page->tableView()->findChildren<QLabel *>())
        texts.append(label->text());
    for (const char *shown : {"姓名", "林澄岚", "身份证号", "澄岚银行", "**** **** **** 4567", "银行卡预留手机号"})
        QVERIFY2(texts.contains(QString::fromUtf8(shown)), shown);
    // The card may be shown by its last four digits alone. Joining the labels finds the start of
    // the number even where it stands inside a longer text.
    QVERIFY(!texts.join(u' ').contains(QLatin1String("6217000010")));
    renderToPng(m_window.get(), "result-author-0");
    user->clear();
}

// The column remaining counts the screens left after going back. Step 2 leaves indices 0 to 2, so
// 3 screens. No step, or step 9 in a stack of 5, goes back to the root and leaves 1.
void TestWebResult::backReturnsToStep_data() {
    QTest::addColumn<QVariant>("step");
    QTest::addColumn<int>("remaining");
    QTest::newRow("step 2") << QVariant("2") << 3;
    QTest::newRow("no step") << QVariant() << 1;
    QTest::newRow("step beyond the stack") << QVariant("9") << 1;
}

void TestWebResult::backReturnsToStep() {
    QFETCH(QVariant, step);
    QFETCH(int, remaining);
    QVariantMap passDic{{"builder", "rich"}, {"jsonDic", QVariantMap{{"state", "-1"}}}};
    if (step.isValid())
        passDic.insert("step", step);
    WebSuccessViewController *page = open(passDic);
    page->leftbtn()->click();
    WAIT_COMPARE(m_nav->viewControllers().size(), remaining);
}

// UnknownState travels in the same entry as "0" and "-1", but must give an outcome of its own,
// with a button to the records instead of a verdict.
void TestWebResult::unknownOutcomePointsToRecords() {
    WebSuccessViewController *page =
        open({{"builder", "rich"}, {"jsonDic", QVariantMap{{"state", WebSuccessViewController::UnknownState}}}});
    QCOMPARE(page->outcome(), WebSuccessViewController::Outcome::Unknown);
    QCOMPARE(page->stateTip()->text(), QString("交易结果未知"));
    QVERIFY(page->recordsButton());
    renderToPng(m_window.get(), "result-unknown");
    page->recordsButton()->click();
    WAIT_COMPARE(ScreenRegistry::screenName(m_nav->topViewController()), QString("DealListViewController"));
}

// The authenticated page has a second section and the unknown one a records button, so the two
// rows reload different content.
void TestWebResult::reloadsMakeNoNewSectionViews_data() {
    QTest::addColumn<QVariantMap>("passDic");
    QTest::newRow("authenticated") << QVariantMap{{"builder", "author"}, {"jsonDic", QVariantMap{{"state", "0"}}}};
    QTest::newRow("unknown") << QVariantMap{
        {"builder", "rich"}, {"jsonDic", QVariantMap{{"state", WebSuccessViewController::UnknownState}}}};
}

void TestWebResult::reloadsMakeNoNewSectionViews() {
    QFETCH(QVariantMap, passDic);
    WebSuccessViewController *page = open(passDic);
    // Section views must be kept and handed out again: one built on each reload would pile up
    // under the page.
    QCOMPARE(widgetsAddedByReloads(page), 0);
}

ORBELUNE_TEST_MAIN(TestWebResult)
#include "tst_webresult.moc"
