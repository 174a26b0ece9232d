/*
 * Pushes six money screens in turn, types four digits of a trade password into each one's sheet,
 * then covers the screen or pops it and checks that the digits went with it. One table of rows
 * feeds one test body: the Screen value in a row picks the controller and the hand-over it is
 * pushed with, and the flag picks the way of leaving. The fixture is built once, reset before each
 * row and closed after it, so every row pushes a screen of its own.
 */
#include "TradingTesting.h"

#include "programmes/ProgrammeScreens.h"

#include <QPointer>

namespace {

enum class Screen { Buy, Sale, TopUp, Withdrawal, Payment, FollowBuy };

} // namespace

// Lets the enum travel through QTest's data table, which stores its cells as QVariant. The macro
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Screen)

// The trade password typed on a money screen goes when the screen leaves the top, whichever way it leaves, on every
// screen that asks for it: in the panel over the screen or in the screen's own footer.
class TestPasswordLeaves : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<TradingFixture>();
        registerProgrammeScreens();
    }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void typedDigitsGoWithTheScreen_data();
    void typedDigitsGoWithTheScreen();

private:
    // The screen pushed as its opener hands it over, with its sheet.
    std::pair<FullScreenViewController *, TradePasswordSheet *> open(Screen which) {
        switch (which) {
        case Screen::Buy:
            return withSheet(m_fixture->push(new BuyFundInputViewController, PlaceOrder::HeldFund));
        case Screen::Sale:
            return withSheet(m_fixture->push(new SaleFundInputViewController, PlaceOrder::HeldFund));
        case Screen::TopUp:
            return withSheet(m_fixture->push(new ChargeViewController, {}, "charge"));
        case Screen::Withdrawal:
            return withSheet(m_fixture->push(new WithDrawViewController, {}));
        case Screen::Payment:
            return withSheet(
                m_fixture->push(new PayMentViewController, {{"price", "1000"}, {"fundCode", "960004"}}, "buy"));
        case Screen::FollowBuy:
            return withSheet(m_fixture->push(new BuyProCommitOrderViewController, {{"ppAmount", "733.30"},
                                                                                   {"price", "1000.00"},
                                                                                   {"code", "000000"},
                                                                                   {"vuserId", "30001"},
                                                                                   {"step", "0"}}));
        }
        return {};
    }
    // A template because the sheet is asked of the concrete screen type; the pair then carries the
    // screen as its base class, so one test body serves all six.
    template <class S> static std::pair<FullScreenViewController *, TradePasswordSheet *> withSheet(S *screen) {
        return {screen, screen->sheet()};
    }

    std::unique_ptr<TradingFixture> m_fixture;
};

void TestPasswordLeaves::typedDigitsGoWithTheScreen_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<bool>("back");
    const std::pair<const char *, Screen> screens[] = {{"buy", Screen::Buy},         {"sale", Screen::Sale},
                                                       {"top-up", Screen::TopUp},    {"withdrawal", Screen::Withdrawal},
                                                       {"payment", Screen::Payment}, {"follow buy", Screen::FollowBuy}};
    // Two rows for each screen, twelve in all: "buy, covered" carries false and "buy, back"
    // carries true.
    for (const auto &[name, screen] : screens) {
        QTest::addRow("%s, covered", name) << screen << false;
        QTest::addRow("%s, back", name) << screen << true;
    }
}

void TestPasswordLeaves::typedDigitsGoWithTheScreen() {
    QFETCH(Screen, screen);
    QFETCH(bool, back);
    const auto [opened, sheet] = open(screen);
    QVERIFY(sheet);
    QPointer<TradePasswordSheet> watched(sheet);
    // Screens that ask in a panel have no box until the panel shows.
    if (!sheet->inputView())
        sheet->showPasswordView(opened);
    // Guarded like the sheet, since leaving may destroy the screen together with its box; a
    // QPointer then reads as null instead of dangling.
    QPointer<ZCTradeInputView> box = sheet->inputView();
    TradingFixture::type(sheet, "1357");
    // Proves the digits were really in the box, as a box that never took them would pass the
    // checks for emptiness below.
    QCOMPARE(box->getPassword(), QString("1357"));

    // No wait follows either way of leaving, so the digits must be gone by the time the call
    // returns.
    if (back)
        m_fixture->nav->popViewController(false);
    else
        m_fixture->nav->pushViewController(new FullScreenViewController, false);

    // A destroyed box counts as cleared; one that lives on, as under a covering screen, must be
    // empty.
    QVERIFY(!box || box->getPassword().isEmpty());
    if (watched) {
        QVERIFY(!watched->passwordInputView());
        QVERIFY(!watched->isKeyboardShow());
    }
}

ORBELUNE_TEST_MAIN(TestPasswordLeaves)
#include "tst_passwordleaves.moc"
