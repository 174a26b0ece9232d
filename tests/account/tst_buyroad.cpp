/*
 * Drives a purchase from the fund page through sign-in, real-name check and risk check, and
 * verifies that the buy screen comes up only at the end of that chain. buy() and signIn() do the
 * shared opening steps, then each test answers the alerts and presented screens in the order the
 * road raises them. Steps that depend on a server reply are waited for, while those that follow a
 * click directly are read at once. The signed-in user is the shared User object, which the screens
 * and the checks both use.
 */
#include "AccountTesting.h"

#include "account/common/AccountField.h"
#include "account/login/LoginFooterView.h"
#include "account/login/LoginViewController.h"
#include "account/realname/AuthMeViewController.h"
#include "account/realname/AuthorStyleTwoCell.h"
#include "account/risk/RiskTestFooterView.h"
#include "account/risk/RiskTestResultViewController.h"
#include "account/risk/VentureFooter.h"
#include "account/risk/VentureTestViewController.h"
#include "core/screens/JoinInduce.h"
#include "platform/ActionSheet.h"
#include "platform/AlertView.h"
#include "platform/Button.h"
#include "platform/PickerView.h"
#include "tests/funds/detail/FundPageTesting.h"
#include "tests/support/EventLoopWait.h"

#include <QLineEdit>

// The fund page's buy road through the real sign-in, real-name and risk screens.
class TestBuyRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<FundScreenFixture>();
        // The gates open account screens by way of the fund page, so these have to be registered
        // before the first purchase starts.
        registerAccountScreens();
    }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void everyGateThenTheBuyScreen();
    void cancelledRealNameNeverBuys();

private:
    StockAndFundsDetail2ViewController *buy() {
        StockAndFundsDetail2ViewController *page =
            m_fixture->openLoaded(FundScreenFixture::fund("960004", "澄岚新兴动力股票", "0", QString(), "10100"));
        // The sheet is read straight after the click without a wait, so this relies on the buy
        // button opening it synchronously. Entry 0 is the choice that starts the purchase.
        page->buyButton()->click();
        ActionSheet::visibleSheets().first()->clickButtonAtIndex(0);
        return page;
    }
    // Gives nullptr while no alert is up, which lets WAIT_VERIFY poll it as a condition.
    static AlertView *lastAlert() {
        const QList<AlertView *> alerts = AlertView::visibleAlerts();
        return alerts.isEmpty() ? nullptr : alerts.last();
    }
    // Returns void because QVERIFY leaves a failing function with a bare return; the calling test
    // then goes on to its own next check.
    void signIn() {
        // Signed out, the page invites first; its sign-in button opens the sign-in screen.
        JoinInduce *invitation = nullptr;
        for (QWidget *overlay : m_fixture->window->overlays()) {
            if (auto *found = qobject_cast<JoinInduce *>(overlay))
                invitation = found;
        }
        QVERIFY(invitation);
        invitation->loginBtn()->click();
        auto *login = qobject_cast<LoginViewController *>(m_fixture->presented());
        QVERIFY(login);
        QTest::keyClicks(login->PhoneInput(), "13800138001");
        QTest::keyClicks(login->PasswordInput(), "abc12345");
        login->footerView()->loginBtn()->click();
    }

    std::unique_ptr<FundScreenFixture> m_fixture;
};

void TestBuyRoad::everyGateThenTheBuyScreen() {
    StockAndFundsDetail2ViewController *page = buy();
    signIn();
    WAIT_VERIFY(lastAlert());
    QCOMPARE(lastAlert()->message(), QString("您还未实名认证,请先实名认证再购买"));
    lastAlert()->clickButtonAtIndex(1);

    auto *form = qobject_cast<AuthMeViewController *>(m_fixture->presented());
    QVERIFY(form);
    // The name is set directly, whereas the digits below are typed as key events and so pass
    // through the fields' input handling.
    form->nameInput()->setText("林小岚");
    QTest::keyClicks(form->idCardInput(), "330106199202023456");
    QTest::keyClicks(form->cardNoInput(), "6217000020002345678");
    QTest::keyClicks(form->phoneInput(), "13800138001");
    // The picker is not there as soon as the form opens, so the bank cell is tapped only once it
    // exists.
    WAIT_VERIFY(form->pickview());
    form->bankCell()->tapped();
    form->pickview()->selectRow(0);
    form->pickview()->doneButton()->click();
    form->rightBtn()->click();
    // The card-binding screen of the trading folder finishes the road: the card is bound, the block gets 0.
    auto *binding = qobject_cast<FullScreenViewController *>(m_fixture->presented());
    QCOMPARE(FundScreenFixture::screenName(binding), QString("SetDealPwdViewController"));
    // The binding screen is closed without being filled in, so the test puts the identity number
    // on the user itself before the road continues.
    User::shareInstance()->id_card = "330106199202023456";
    // The block is copied out before the dismissal, so calling it does not depend on the screen
    // still being alive.
    const auto process = binding->dismissProcess();
    binding->dismissViewController(false);
    process(0);

    WAIT_VERIFY(lastAlert());
    QCOMPARE(lastAlert()->message(), QString("您还未进行风险评测,请先进行风险评测再购买"));
    lastAlert()->clickButtonAtIndex(1);
    auto *entry = qobject_cast<VentureTestViewController *>(m_fixture->presented());
    QVERIFY(entry);
    // The risk screen is presented over the fund page, which therefore remains the top of the
    // window's own stack.
    QCOMPARE(FundScreenFixture::screenName(m_fixture->top()), FundScreenFixture::screenName(page));
    // On this footer cancelBtn leads on to a result screen without a question being answered, and
    // the user ends with risk level "1", as checked below.
    entry->footerView()->cancelBtn()->click();
    WAIT_VERIFY(qobject_cast<RiskTestResultViewController *>(m_fixture->presented()));
    qobject_cast<RiskTestResultViewController *>(m_fixture->presented())->footerView()->NextButton()->click();

    WAIT_COMPARE(FundScreenFixture::screenName(m_fixture->top()), QString("BuyFundInputViewController"));
    QVERIFY(!m_fixture->presented());
    QCOMPARE(User::shareInstance()->risk_level, QString("1"));
}

void TestBuyRoad::cancelledRealNameNeverBuys() {
    StockAndFundsDetail2ViewController *page = buy();
    signIn();
    WAIT_VERIFY(lastAlert());
    lastAlert()->clickButtonAtIndex(1);
    auto *form = qobject_cast<AuthMeViewController *>(m_fixture->presented());
    QVERIFY(form);
    form->leftbtn()->click();
    // Leaving the form must end the road: the same page object is on top again and no alert asks a
    // second time.
    WAIT_VERIFY(!m_fixture->presented());
    QCOMPARE(m_fixture->top(), page);
    QVERIFY(AlertView::visibleAlerts().isEmpty());
}

ORBELUNE_TEST_MAIN(TestBuyRoad)
#include "tst_buyroad.moc"
