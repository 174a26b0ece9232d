/*
 * Walks through changing the trade password: from the password menu to the choice of two ways, and
 * from there to the reset form that asks for identity number, bank card and a new password. Tests
 * reach the form through openReset(), type into it with fill() and press its button, then look at
 * toasts, the navigation stack and the requests the server logged. The fixture is shared and reset
 * before every run, after which init() fills in the user whose name and phone go out with the
 * reset.
 */
#include "TradingTesting.h"

#include "account/AccountScreens.h"
#include "account/profile/ModifyPwdsViewController.h"
#include "core/api/AccountApi.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ReloadedWidgets.h"
#include "tests/support/SeenText.h"
#include "tests/support/Settle.h"
#include "trading/password/FindDealPwdViewController.h"
#include "trading/password/ModifyDealPwdViewController.h"

#include <QLabel>
#include <QLineEdit>

class TestDealPwdReset : public QObject {
    Q_OBJECT

    static constexpr const char *IdNumber = "330106199001011234";
    // The last four digits, 4567, are the ones the form's header shows for the bound card.
    static constexpr const char *CardNumber = "6217000010001234567";

    // Leaves the choice screen at index 1 of the navigation stack with the form above it; later
    // tests count on that order. The cast gives null if the row opened some other screen.
    FindDealPwdViewController *openReset() {
        auto *choice = m_fixture->push(new ModifyDealPwdViewController, {});
        choice->tableView()->selectRow({1, 0});
        return qobject_cast<FindDealPwdViewController *>(m_fixture->top());
    }

    // Values go in the order identity number, card, new password, confirmation. Typing adds to a
    // field's text, so this is meant for a fresh form; a missing value types nothing.
    static void fill(FindDealPwdViewController *screen, const QStringList &values) {
        const QList<QLineEdit *> fields{screen->cardNoTF(), screen->bankNoTF(), screen->passwordTF(),
                                        screen->passwordRF()};
        for (int i = 0; i < fields.size(); ++i)
            QTest::keyClicks(fields.at(i), values.value(i));
    }

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<TradingFixture>();
        registerAccountScreens();
    }
    void init() {
        m_fixture->reset();
        // Set after the reset so that these values are the ones in force. The form has no fields
        // for name and phone, so the request must take them from here.
        User *user = User::shareInstance();
        user->phone = QStringLiteral("13800138000");
        user->um_account_name = QStringLiteral("林澄岚");
        user->bank_name = QStringLiteral("澄岚银行");
    }
    void cleanup() { m_fixture->close(); }

    void passwordMenuLeadsToTheTwoWays() {
        auto *menu = m_fixture->push(new ModifyPwdsViewController, {});
        menu->tableView()->selectRow({0, 1});
        auto *choice = qobject_cast<ModifyDealPwdViewController *>(m_fixture->top());
        QVERIFY(choice);
        QCOMPARE(choice->navigationItem()->title(), QStringLiteral("修改支付密码"));
        renderToPng(m_fixture->window.get(), "trade_password_choice");
        choice->tableView()->selectRow({0, 0});
        auto *editor = qobject_cast<FullScreenViewController *>(m_fixture->top());
        QCOMPARE(TradingFixture::screenName(editor), QStringLiteral("ModifyUserInfoViewController"));
        QCOMPARE(editor->builder(), QStringLiteral("dpwd"));
        // Popping brings the same choice screen back on top, so the pointer stays valid for
        // selecting the second way.
        m_fixture->nav->popViewController(false);
        choice->tableView()->selectRow({1, 0});
        QCOMPARE(TradingFixture::screenName(m_fixture->top()), QStringLiteral("FindDealPwdViewController"));
    }

    void headerNamesTheBoundCard() {
        FindDealPwdViewController *screen = openReset();
        QWidget *header = screen->viewForHeader(screen->tableView(), 1);
        // Read before anything is typed, so the 4567 can't come from the card field.
        QCOMPARE(seenText(header->findChild<QLabel *>()->text()), QStringLiteral("填写澄岚银行卡号(尾号4567)"));
        fill(screen, {IdNumber, CardNumber, "246800", "246800"});
        renderToPng(m_fixture->window.get(), "trade_password_reset");
    }

    // Guards against building a new header or footer on every reload, which would pile up widgets.
    // After the pop the same count is made on the choice screen.
    void reloadsMakeNoNewSectionViews() {
        FindDealPwdViewController *screen = openReset();
        QCOMPARE(widgetsAddedByReloads(screen), 0);
        m_fixture->nav->popViewController(false);
        QCOMPARE(widgetsAddedByReloads(m_fixture->top()), 0);
    }

    // Every row breaks one rule and keeps the fields checked before it valid, so the toast also
    // shows the order of checks. The card rows use a 15-digit number and an 18-character one
    // ending in a capital X, both of which pass the identity check. A confirmation of 2468000 also
    // differs from 246800, yet it gets the format message, so format is checked before equality.
    void checksBeforeSending_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("lower-case x") << QStringList{"33010619900101123x", CardNumber, "246800", "246800"}
                                      << "请输入正确格式的证件号";
        QTest::newRow("16 digits") << QStringList{"3301061990010112", CardNumber, "246800", "246800"}
                                   << "请输入正确格式的证件号";
        QTest::newRow("card empty") << QStringList{"330106900101123", "", "246800", "246800"}
                                    << "请输入正确格式的银行卡号";
        QTest::newRow("card of 5") << QStringList{"33010619900101123X", "62170", "246800", "246800"}
                                   << "请输入正确格式的银行卡号";
        QTest::newRow("new not digits") << QStringList{IdNumber, CardNumber, "24680a", "246800"} << "请输入新密码";
        QTest::newRow("confirm of 7") << QStringList{IdNumber, CardNumber, "246800", "2468000"} << "请确认新密码";
        QTest::newRow("differ") << QStringList{IdNumber, CardNumber, "246800", "246801"} << "两次输入的密码不一致";
    }

    void checksBeforeSending() {
        QFETCH(QStringList, typed);
        QFETCH(QString, toast);
        FindDealPwdViewController *screen = openReset();
        QVERIFY(!screen->regBtn()->isEnabled());
        fill(screen, typed);
        // The card field does not take part in enabling.
        QVERIFY(screen->regBtn()->isEnabled());
        screen->regBtn()->click();
        // Comparing the whole history proves that checking stops at the first failure, with a
        // single toast.
        QCOMPARE(Toast::history(), QStringList{toast});
        // Gives a request sent by mistake time to reach the log before the log is found empty.
        QVERIFY(settle());
        QVERIFY(m_fixture->requests(AccountApi::ForgetTradePwdPath).isEmpty());
    }

    void resetTravelsInAPostBodyAndReturnsToTheChoice() {
        FindDealPwdViewController *screen = openReset();
        auto *choice = m_fixture->nav->viewControllers().at(1);
        fill(screen, {IdNumber, CardNumber, "246800", "246800"});
        screen->regBtn()->click();
        // The second click comes while the first request is still open and must not send another,
        // hence the count of 1 below.
        screen->regBtn()->click();
        WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), QStringLiteral("ModifyDealPwdViewController"));
        // Compares pointers, so a newly made choice screen of the same class would fail.
        QCOMPARE(m_fixture->top(), choice);
        QVERIFY(Toast::history().contains("密码已重置"));
        const QList<DevServer::Request> sent = m_fixture->requests(AccountApi::ForgetTradePwdPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QStringLiteral("POST"));
        QCOMPARE(sent.first().params.value("new_pwd"), QStringLiteral("246800"));
        QCOMPARE(sent.first().params.value("id_number"), QString(IdNumber));
        QCOMPARE(sent.first().params.value("card_no"), QString(CardNumber));
        QCOMPARE(sent.first().params.value("user_name"), QStringLiteral("林澄岚"));
        QCOMPARE(sent.first().params.value("user_mobile"), QStringLiteral("13800138000"));
    }

    void refusedResetKeepsTheFormForAnotherTry() {
        FindDealPwdViewController *screen = openReset();
        // This card has the same length as the bound one and passes the local checks, so the
        // refusal comes from the server.
        fill(screen, {IdNumber, "6217000010009999999", "246800", "246800"});
        screen->regBtn()->click();
        WAIT_VERIFY(Toast::history().contains("证件号或银行卡号与绑定信息不符"));
        QCOMPARE(m_fixture->top(), static_cast<ViewController *>(screen));
        QCOMPARE(screen->passwordTF()->text(), QStringLiteral("246800"));
        // The button has to work again after a refusal, unlike during an open request, so the
        // second click brings the count to 2.
        screen->regBtn()->click();
        WAIT_COMPARE(m_fixture->requests(AccountApi::ForgetTradePwdPath).size(), 2);
    }

private:
    std::unique_ptr<TradingFixture> m_fixture;
};

ORBELUNE_TEST_MAIN(TestDealPwdReset)
#include "tst_dealpwdreset.moc"
