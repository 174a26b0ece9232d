#include "AppShellFixture.h"

#include "account/realname/AuthMeViewController.h"
#include "account/realname/AuthorStyleTwoCell.h"
#include "core/api/TradingApi.h"
#include "core/session/BuyGate.h"
#include "platform/AlertView.h"
#include "platform/Button.h"
#include "platform/PickerView.h"
#include "platform/ScreenRegistry.h"
#include "platform/TabChain.h"
#include "platform/Toast.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Keystrokes.h"
#include "tests/support/TestSetup.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <algorithm>

// A step of the road: a failure says where it stood.
#define ON_ROAD(check) QVERIFY2(check, qPrintable(where()))

// A newcomer's first buy by the keyboard alone, launched signed out: a fund found by search asks for an account on its
// buy; sign-up, the real-name form with its bank picker, the trade password, the risk questionnaire and the buy
// follow, every step a key pressed where the focus is, each landing checked where the road needs it.
class tst_KeyboardRoad : public QObject {
    Q_OBJECT

    static QWidget *focus() { return QApplication::focusWidget(); }
    static QString heardOf(QWidget *widget) {
        QAccessibleInterface *control = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
        return control ? control->text(QAccessible::Name) : QString();
    }
    // What a screen reader says of the control the focus is on.
    static QString heard() { return heardOf(focus()); }
    static void press(int key) { QTest::keyClick(focus(), Qt::Key(key)); }
    static void type(const QString &text) { typeKeys(focus(), text); }
    // Out of a typed field whose clear button shows: the button is the next stop, then what follows the field.
    static void tabPastClear() {
        press(Qt::Key_Tab);
        QCOMPARE(heard(), QStringLiteral("清除"));
        press(Qt::Key_Tab);
    }

    ViewController *screen() const { return m_app->window()->rootViewController()->topPresented()->shownLeaf(); }
    QString screenName() const { return ScreenRegistry::screenName(screen()); }
    QString where() const { return QStringLiteral("on %1, the focus on \"%2\"").arg(screenName(), heard()); }

    // Tab (or Shift+Tab), within a bound, until the focus is on the control heard as `name`.
    static bool tabTo(const QString &name, int key = Qt::Key_Tab) {
        for (int i = 0; i < 60 && heard() != name; ++i)
            press(key);
        return heard() == name;
    }
    // Whether Tab reaches a control heard as `name` now.
    bool reachable(const QString &name) const {
        const QList<QWidget *> stops = TabChain::of(m_app->window());
        return std::any_of(stops.cbegin(), stops.cend(), [&name](QWidget *stop) { return heardOf(stop) == name; });
    }
    // Waits for the screen `name` with its replies in, and for the focus on what is heard as `landing`, else
    // anywhere in the screen.
    bool arrive(const QString &name, const QString &landing = QString()) const {
        if (!waitUntil([&] { return screenName() == name; }) || !::settle())
            return false;
        return waitUntil(
            [&] { return landing.isEmpty() ? focus() && screen()->isAncestorOf(focus()) : heard() == landing; });
    }
    // Waits for the one prompt on show to ask `question` with the focus on what it proposes, `proposal`.
    static bool asked(const QString &question, const QString &proposal) {
        return waitUntil([&] {
            const QList<AlertView *> alerts = AlertView::visibleAlerts();
            return alerts.size() == 1 && alerts.first()->message() == question && heard() == proposal;
        });
    }

private Q_SLOTS:
    void initTestCase() { m_app = std::make_unique<AppShellFixture>(); }
    void init() {
        m_app->launch(QString());
        m_app->window()->activateWindow();
        QVERIFY(windowActive(m_app->window()));
    }
    void cleanup() { m_app->close(); }

    void signUpToAFirstBuy() {
        for (void (tst_KeyboardRoad::*leg)() :
             {&tst_KeyboardRoad::fundFromSearch, &tst_KeyboardRoad::signUp, &tst_KeyboardRoad::realName,
              &tst_KeyboardRoad::tradePassword, &tst_KeyboardRoad::riskTest, &tst_KeyboardRoad::buy}) {
            (this->*leg)();
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    void fundFromSearch() {
        ON_ROAD(arrive("Index3ViewController"));
        ON_ROAD(tabTo("搜索基金名称/代码/达人", Qt::Key_Backtab));
        press(Qt::Key_Space);
        // The search box takes the typing at once.
        ON_ROAD(arrive("SearchViewController", "搜索基金名称/代码/达人"));
        type("960004");
        const QString hit = QStringLiteral("澄岚新兴动力股票 960004, 股票型 高风险 新兴产业 可定投");
        ON_ROAD(waitUntil([&] { return reachable(hit); }));
        ON_ROAD(tabTo(hit));
        press(Qt::Key_Return);
        ON_ROAD(arrive("StockAndFundsDetail2ViewController"));
        // The bar of actions lies below the page's whole list: back from its top is the short way.
        ON_ROAD(tabTo("购买, 费率 0.15% (原:1.50%)", Qt::Key_Backtab));
        press(Qt::Key_Space);
        // The sheet's first choice is what it proposes.
        ON_ROAD(waitUntil([] { return heard() == QStringLiteral("实盘购买"); }));
        press(Qt::Key_Space);
        // Signed out: the invitation, its close first, then what it invites to.
        ON_ROAD(waitUntil([] { return heard() == QStringLiteral("关闭"); }));
        press(Qt::Key_Tab);
        QCOMPARE(heard(), QStringLiteral("立即注册"));
        press(Qt::Key_Space);
    }

    void signUp() {
        ON_ROAD(arrive("RegistCommitViewController", "请输入手机号"));
        type("13912340077");
        tabPastClear();
        QCOMPARE(heard(), QStringLiteral("请输入验证码"));
        press(Qt::Key_Tab);
        QCOMPARE(heard(), QStringLiteral("获取验证码"));
        press(Qt::Key_Space);
        // The code is the next thing to type.
        QCOMPARE(heard(), QStringLiteral("请输入验证码"));
        ON_ROAD(waitUntil([] { return Toast::history().contains(QStringLiteral("已成功发送验证码")); }));
        type(DevAccounts::DevelopmentSmsCode);
        ON_ROAD(tabTo("请设置密码"));
        type("newpass88");
        press(Qt::Key_Return);
        ON_ROAD(arrive("RecommendAttentionViewController"));
        ON_ROAD(tabTo("立即进入"));
        press(Qt::Key_Space);
    }

    void realName() {
        // The buy goes on through its gates: a prompt asks its question and proposes the way on.
        ON_ROAD(asked(BuyGate::alertMessage(BuyGate::RealName), "确认"));
        press(Qt::Key_Space);
        ON_ROAD(arrive("AuthMeViewController", "姓名"));
        auto *form = qobject_cast<AuthMeViewController *>(screen());
        ON_ROAD(waitUntil([form] { return form->pickview(); }));
        type("林小岚");
        tabPastClear();
        QCOMPARE(heard(), QStringLiteral("身份证"));
        type("330106199202023456");
        // The bank's row comes next, as it shows; its picker takes the keyboard and gives it back.
        tabPastClear();
        QCOMPARE(heard(), QStringLiteral("开户银行 银行"));
        press(Qt::Key_Space);
        QVERIFY(form->pickview()->isShowing());
        QCOMPARE(focus(), form->pickview()->list());
        press(Qt::Key_Down);
        QCOMPARE(form->pickview()->selectedRow(), 0);
        press(Qt::Key_Tab);
        QCOMPARE(focus(), form->pickview()->doneButton());
        press(Qt::Key_Space);
        QVERIFY(!form->pickview()->isShowing());
        QCOMPARE(focus(), form->bankCell()->chooseButton());
        QCOMPARE(heard(), QStringLiteral("开户银行 澄岚银行"));
        press(Qt::Key_Tab);
        QCOMPARE(heard(), QStringLiteral("卡号"));
        type("6217000020002345678");
        tabPastClear();
        QCOMPARE(heard(), QStringLiteral("手机号"));
        QCOMPARE(qobject_cast<QLineEdit *>(focus())->text(), QStringLiteral("13912340077"));
        press(Qt::Key_Return);
        QVERIFY(!Toast::history().contains(QStringLiteral("请选择银行")));
    }

    void tradePassword() {
        ON_ROAD(arrive("SetDealPwdViewController", "手机验证码"));
        type(DevAccounts::DevelopmentSmsCode);
        ON_ROAD(tabTo("密码"));
        type("135790");
        press(Qt::Key_Tab);
        QCOMPARE(heard(), QStringLiteral("确认密码"));
        type("135790");
        press(Qt::Key_Return);
    }

    void riskTest() {
        ON_ROAD(asked(BuyGate::alertMessage(BuyGate::RiskTest), "评测"));
        press(Qt::Key_Space);
        ON_ROAD(arrive("VentureTestViewController"));
        ON_ROAD(tabTo("开始测评"));
        press(Qt::Key_Space);
        // Each question lands on its first answer, a choice; the next question follows, until the result is to be
        // had.
        const QString result = QStringLiteral("获取风险评测结果");
        const auto onAnAnswer = [] {
            QAccessibleInterface *control = focus() ? QAccessible::queryAccessibleInterface(focus()) : nullptr;
            return control && control->role() == QAccessible::RadioButton;
        };
        ON_ROAD(arrive("RiskTestViewController"));
        int answered = 0;
        for (ViewController *asking = nullptr; screen() != asking && answered < 20; ++answered) {
            asking = screen();
            ON_ROAD(waitUntil([&] { return asking->isAncestorOf(focus()) && onAnAnswer(); }));
            press(Qt::Key_Space);
            ON_ROAD(waitUntil([&] { return screen() != asking || reachable(result); }));
        }
        QCOMPARE(answered, 11);
        ON_ROAD(tabTo(result));
        press(Qt::Key_Space);
        // The result is heard first, not the offer to take the test again.
        ON_ROAD(arrive("RiskTestResultViewController"));
        QVERIFY2(heard().startsWith(QStringLiteral("您是保守型投资者")), qPrintable(where()));
        ON_ROAD(tabTo("完成"));
        press(Qt::Key_Space);
    }

    void buy() {
        ON_ROAD(arrive("BuyFundInputViewController", "购买金额"));
        type("1000");
        ON_ROAD(tabTo("我已阅读并同意《基金交易服务协议》"));
        press(Qt::Key_Space);
        press(Qt::Key_Tab);
        QCOMPARE(heard(), QStringLiteral("确认购买"));
        press(Qt::Key_Space);
        ON_ROAD(waitUntil([] { return heard() == QStringLiteral("请输入交易密码"); }));
        type("135790");
        press(Qt::Key_Return);
        ON_ROAD(arrive("PurchaseRecordViewController"));
        const QList<DevServer::Request> bought = m_app->requests(TradingApi::BuyPath);
        QCOMPARE(bought.size(), 1);
        QCOMPARE(bought.first().params.value("fundCode"), QString("960004"));
        QCOMPARE(bought.first().params.value("price"), QString("1000.00"));
        QVERIFY2(heard().startsWith(QStringLiteral("买入")) &&
                     heard().endsWith(QStringLiteral("澄岚新兴动力股票 1,000.00元")),
                 qPrintable(where()));
    }

    std::unique_ptr<AppShellFixture> m_app;
};

ORBELUNE_TEST_MAIN(tst_KeyboardRoad)
#include "tst_keyboardroad.moc"
