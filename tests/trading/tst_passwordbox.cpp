#include "TradingTesting.h"

#include "programmes/ProgrammeScreens.h"

#include <QApplication>

namespace {

enum class Screen { Buy, Sale, TopUp, Withdrawal, Payment, FollowBuy };

// The trade-password keypad all the way up, or all the way down.
bool keypadUp(TradePasswordSheet *sheet, const QWidget *screen) {
    return sheet->isKeyboardShow() && sheet->keyboard()->geometry().bottom() == screen->height() - 1;
}
bool keypadDown(TradePasswordSheet *sheet, const QWidget *screen) {
    return !sheet->isKeyboardShow() && sheet->keyboard()->y() >= screen->height();
}

// Taps `field` and types `amount` into it, as a user does.
void typeAmount(QLineEdit *field, const QString &amount) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), amount);
}

} // namespace

Q_DECLARE_METATYPE(Screen)

// A tap on the trade-password box brings its keypad up, after the amount was typed too, on every screen that asks for
// the trade password: the tap that takes the typing's focus away leaves it on the box, and the keypad stays.
class TestPasswordBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<TradingFixture>();
        registerProgrammeScreens();
    }
    void init() {
        m_fixture->reset();
        // Where a tap gives the focus, and the focus rules run.
        m_fixture->window->activateWindow();
        QVERIFY(windowActive(m_fixture->window.get()));
    }
    void cleanup() { m_fixture->close(); }

    void aTapOnTheBoxBringsTheKeypad_data();
    void aTapOnTheBoxBringsTheKeypad();

private:
    // The screen with its box on show, the amount typed where it has one, and the keypad down.
    std::pair<FullScreenViewController *, TradePasswordSheet *> ask(Screen which);
    template <class S> static std::pair<FullScreenViewController *, TradePasswordSheet *> asked(S *screen) {
        TradePasswordSheet *sheet = screen->sheet();
        if (!waitOrFail([sheet] { return sheet->inputView() && sheet->inputView()->isVisible(); }))
            return {};
        // The panel brings the keypad up as it shows: its 隐藏 key puts it away.
        if (sheet->isKeyboardShow())
            QTest::mouseClick(sheet->keyboard()->keyTitled(QStringLiteral("隐藏")), Qt::LeftButton);
        if (!waitOrFail([sheet, screen] { return keypadDown(sheet, screen); }))
            return {};
        return {screen, sheet};
    }

    std::unique_ptr<TradingFixture> m_fixture;
};

std::pair<FullScreenViewController *, TradePasswordSheet *> TestPasswordBox::ask(Screen which) {
    switch (which) {
    case Screen::Buy: {
        auto *screen = m_fixture->push(new BuyFundInputViewController, PlaceOrder::HeldFund);
        if (!waitOrFail([screen] { return screen->tableView()->numberOfRowsInSection(0) == 3; }))
            return {};
        screen->tableView()->selectRow({0, 0});
        screen->paySelectView()->tableView()->selectRow({0, PaySelectView::CashRow});
        typeAmount(screen->buyTF(), "1000");
        QTest::mouseClick(screen->viewFooter()->agreeBtn(), Qt::LeftButton);
        QTest::mouseClick(screen->viewFooter()->sureButton(), Qt::LeftButton);
        return asked(screen);
    }
    case Screen::Sale: {
        auto *screen = m_fixture->push(new SaleFundInputViewController, PlaceOrder::HeldFund);
        if (!waitOrFail([screen] { return !screen->saleFundMin().share.isEmpty(); }))
            return {};
        typeAmount(screen->buyTF(), "500");
        QTest::mouseClick(screen->viewFooter()->sureButton(), Qt::LeftButton);
        return asked(screen);
    }
    case Screen::TopUp: {
        auto *screen = m_fixture->push(new ChargeViewController, {}, "charge");
        if (!waitOrFail([this, screen] {
                return !screen->HUD()->isShowing() && answered(*m_fixture->server, "Money/GetBankLimit");
            }))
            return {};
        typeAmount(screen->moneyTF(), "500");
        if (!waitOrFail([screen] { return screen->footerView()->confirmBtn()->isEnabled(); }))
            return {};
        QTest::mouseClick(screen->footerView()->confirmBtn(), Qt::LeftButton);
        return asked(screen);
    }
    case Screen::Withdrawal: {
        auto *screen = m_fixture->push(new WithDrawViewController, {});
        if (!waitOrFail([screen] { return !screen->HUD()->isShowing() && screen->moneyTF(); }))
            return {};
        typeAmount(screen->moneyTF(), "100");
        return asked(screen);
    }
    case Screen::Payment: {
        // A programme's order is paid fund by fund on this screen too.
        auto *screen = m_fixture->push(new PayMentViewController, {{"price", "1000"}, {"fundCode", "960004"}}, "buy");
        if (!waitOrFail([screen] { return screen->confirmButton()->isEnabled() && !screen->HUD()->isShowing(); }))
            return {};
        return asked(screen);
    }
    case Screen::FollowBuy: {
        auto *screen = m_fixture->push(
            new BuyProCommitOrderViewController,
            {{"ppAmount", "733.30"}, {"price", "1000.00"}, {"code", "000000"}, {"vuserId", "30001"}, {"step", "0"}});
        if (!waitOrFail([screen] {
                return !screen->viewFooter()->tipOneLabel()->text().isEmpty() &&
                       !screen->userAsset().amount.isEmpty() && !screen->bankLimit().max_per_txn.isEmpty();
            }))
            return {};
        QTest::mouseClick(screen->viewFooter()->agreeBtn(), Qt::LeftButton);
        QTest::mouseClick(screen->viewFooter()->sureButton(), Qt::LeftButton);
        return asked(screen);
    }
    }
    return {};
}

void TestPasswordBox::aTapOnTheBoxBringsTheKeypad_data() {
    QTest::addColumn<Screen>("screen");
    QTest::newRow("buy") << Screen::Buy;
    QTest::newRow("sale") << Screen::Sale;
    QTest::newRow("top-up") << Screen::TopUp;
    QTest::newRow("withdrawal") << Screen::Withdrawal;
    QTest::newRow("payment") << Screen::Payment;
    QTest::newRow("follow buy") << Screen::FollowBuy;
}

void TestPasswordBox::aTapOnTheBoxBringsTheKeypad() {
    QFETCH(Screen, screen);
    const auto asked = ask(screen);
    FullScreenViewController *asking = asked.first;
    TradePasswordSheet *sheet = asked.second;
    QVERIFY(asking);
    ZCTradeInputView *box = sheet->inputView();
    QTest::mouseClick(box->parentWidget(), Qt::LeftButton);
    WAIT_COMPARE(QApplication::focusWidget(), box);
    WAIT_VERIFY(keypadUp(sheet, asking));
    // The keys go to the box now, as the keypad's do.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    QCOMPARE(box->getPassword(), QString("1"));
    QVERIFY(sheet->isKeyboardShow());
}

ORBELUNE_TEST_MAIN(TestPasswordBox)
#include "tests/support/EventLoopWait.h"
#include "tst_passwordbox.moc"
