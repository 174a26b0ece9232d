#include "TradingTesting.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/ProgressHUD.h"
#include "programmes/ProgrammeScreens.h"
#include "tests/support/Settle.h"
#include "trading/cash/WithDrawCells.h"
#include "trading/pay/PaySelectCells.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextDocumentFragment>

namespace {

// What a label shows, without the colours of its rich text.
QString plain(const QLabel *label) {
    return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

// A money screen's order and what the screen shows of the world once it is shown again: the request that reads its
// figures, its amount field (none where the amount came with the hand-over), its confirm where that waits for an
// amount, the figure it shows and that figure as the world holds it now.
struct Road {
    FullScreenViewController *(*place)(TradingFixture &fixture);
    const char *loadPath;
    QLineEdit *(*field)(FullScreenViewController *screen);
    QAbstractButton *(*confirm)(FullScreenViewController *screen);
    QString (*shown)(FullScreenViewController *screen);
    QString (*truth)(const TradingFixture &fixture);
};

template <class Screen> Screen *as(FullScreenViewController *screen) {
    return qobject_cast<Screen *>(screen);
}

// 转出 with its record pushed over the form once the transfer is made.
FullScreenViewController *withdrawOnCharge(TradingFixture &fixture) {
    auto *screen = fixture.push(new ChargeViewController, {}, "withdraw");
    if (!waitOrFail([screen] { return !screen->HUD()->isShowing() && !plain(screen->ruleLabel()).isEmpty(); }))
        return nullptr;
    QTest::keyClicks(screen->moneyTF(), "100");
    screen->footerView()->confirmBtn()->click();
    return PlaceOrder::confirm(screen->sheet()) ? screen : nullptr;
}

const Road Withdraw{
    withdrawOnCharge,
    "money/GetWithdrawData",
    [](auto *screen) { return as<ChargeViewController>(screen)->moneyTF(); },
    [](auto *screen) -> QAbstractButton * { return as<ChargeViewController>(screen)->footerView()->confirmBtn(); },
    [](auto *screen) { return plain(as<ChargeViewController>(screen)->ruleLabel()); },
    [](const TradingFixture &fixture) { return QString("最多可转出金额%1元").arg(fixture.cash()); }};

const Road TopUp{
    PlaceOrder::topUp,
    "money/GetWithdrawData",
    [](auto *screen) { return as<ChargeViewController>(screen)->moneyTF(); },
    [](auto *screen) -> QAbstractButton * { return as<ChargeViewController>(screen)->footerView()->confirmBtn(); },
    [](auto *screen) { return plain(as<ChargeViewController>(screen)->infoLabel()); },
    [](const TradingFixture &fixture) {
        const QString most = fixture.truth("Money/GetBankLimit", {{"money", "1"}}).value("max_per_txn").toString();
        return QString("该卡本次最多可转入%1元").arg(most);
    }};

const Road WithdrawInPage{PlaceOrder::withdrawal, "money/GetWithdrawData",
                          [](auto *screen) { return as<WithDrawViewController>(screen)->moneyTF(); },
                          // Its confirm checks the amount as it is tapped.
                          [](auto *) -> QAbstractButton * { return nullptr; },
                          [](auto *screen) {
                              auto *cell = qobject_cast<WithDrawTableViewCell0_0 *>(
                                  as<WithDrawViewController>(screen)->tableView()->cellForRow({0, 0}));
                              return cell ? cell->amountLabel()->text() : QString();
                          },
                          [](const TradingFixture &fixture) { return fixture.cash(); }};

// Paid from the cash account, whose balance the pay row shows.
const Road Buy{PlaceOrder::buy,
               "money/MergeBuyApi",
               [](auto *screen) { return as<BuyFundInputViewController>(screen)->buyTF(); },
               [](auto *screen) -> QAbstractButton * {
                   return as<BuyFundInputViewController>(screen)->viewFooter()->sureButton();
               },
               [](auto *screen) {
                   auto *row = qobject_cast<ChargeBankCell *>(
                       as<BuyFundInputViewController>(screen)->tableView()->cellForRow({0, 0}));
                   return row ? row->trailNumLB()->text() : QString();
               },
               [](const TradingFixture &fixture) { return QString("可用余额%1").arg(fixture.cash()); }};

const Road Sale{PlaceOrder::sale,
                "fundinfo/checkFundShare",
                [](auto *screen) { return as<SaleFundInputViewController>(screen)->buyTF(); },
                [](auto *screen) -> QAbstractButton * {
                    return as<SaleFundInputViewController>(screen)->viewFooter()->sureButton();
                },
                [](auto *screen) { return as<SaleFundInputViewController>(screen)->saleFundMin().share; },
                [](const TradingFixture &fixture) {
                    return fixture
                        .truth("fundinfo/checkFundShare", {{"fundCode", PlaceOrder::HeldFund.value("code").toString()}})
                        .value("share")
                        .toString();
                }};

const Road Programme{
    PlaceOrder::programme,
    "programme/checkMinPrice",
    [](auto *screen) { return as<PlanMoneyInputViewController>(screen)->cell()->buyPriceTF; },
    [](auto *screen) -> QAbstractButton * { return as<PlanMoneyInputViewController>(screen)->footer()->button; },
    [](auto *screen) { return as<PlanMoneyInputViewController>(screen)->minPrice(); },
    [](const TradingFixture &fixture) {
        return fixture.truth("programme/checkMinPrice", {{"programmeId", "1001"}}).value("minPrice").toString();
    }};

// The follow-buy's order brings its amount with it: the balance it pays from is what is read again.
const Road FollowBuy{PlaceOrder::followBuy,
                     "money/GetWithdrawData",
                     [](auto *) -> QLineEdit * { return nullptr; },
                     [](auto *) -> QAbstractButton * { return nullptr; },
                     [](auto *screen) { return as<BuyProCommitOrderViewController>(screen)->userAsset().amount; },
                     [](const TradingFixture &fixture) { return fixture.cash(); }};

} // namespace

Q_DECLARE_METATYPE(Road)

// A money screen shown again after its order reads afresh, once: the world's balance and limits as they now stand
// and an empty amount field, whichever way the user comes back to it. Where nothing was ordered, what was typed stays.
class tst_FreshAfterOrder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<TradingFixture>();
        registerProgrammeScreens();
    }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void backOnWithdrawAfterItsRecordShowsTheNewMostAndAnEmptyField();
    void aMoneyScreenShownAgainAfterItsOrderReadsAfresh_data();
    void aMoneyScreenShownAgainAfterItsOrderReadsAfresh();
    void backWithoutAnOrderKeepsTheAmount();

private:
    // Waits for the page the order opened over `screen`, then comes back to it: by that page's own back button, or
    // by going back one screen.
    bool comeBack(FullScreenViewController *screen, bool pagesOwnBack) {
        if (!waitOrFail([&] { return m_fixture->top() != screen; }) || !settle())
            return false;
        if (auto *page = qobject_cast<FullScreenViewController *>(m_fixture->top()); page && pagesOwnBack)
            page->leftbtn()->click();
        else
            m_fixture->nav->popViewController(false);
        return m_fixture->top() == screen && settle();
    }

    std::unique_ptr<TradingFixture> m_fixture;
};

void tst_FreshAfterOrder::backOnWithdrawAfterItsRecordShowsTheNewMostAndAnEmptyField() {
    const QString before = m_fixture->cash();
    auto *screen = qobject_cast<ChargeViewController *>(withdrawOnCharge(*m_fixture));
    QVERIFY(screen);
    QVERIFY(plain(screen->ruleLabel()).contains(before));
    QVERIFY(comeBack(screen, true));
    QCOMPARE(TradingFixture::screenName(m_fixture->top()), QString("ChargeViewController"));
    const QString after = QString::number((std::llround(before.toDouble() * 100) - 10000) / 100.0, 'f', 2);
    QCOMPARE(m_fixture->cash(), after);
    QCOMPARE(plain(screen->ruleLabel()), QString("最多可转出金额%1元").arg(after));
    QVERIFY(screen->moneyTF()->text().isEmpty());
    QVERIFY(!screen->footerView()->confirmBtn()->isEnabled());
    renderToPng(m_fixture->window.get(), "withdraw-read-afresh");
}

void tst_FreshAfterOrder::aMoneyScreenShownAgainAfterItsOrderReadsAfresh_data() {
    QTest::addColumn<Road>("road");
    QTest::addColumn<bool>("pagesOwnBack");
    QTest::newRow("转出, back from its record") << Withdraw << true;
    QTest::newRow("转入, back from its record") << TopUp << true;
    QTest::newRow("提现, its result popping back") << WithdrawInPage << true;
    QTest::newRow("买入 from cash") << Buy << false;
    QTest::newRow("卖出") << Sale << false;
    QTest::newRow("a programme's buy") << Programme << false;
    QTest::newRow("a follow-buy") << FollowBuy << false;
}

void tst_FreshAfterOrder::aMoneyScreenShownAgainAfterItsOrderReadsAfresh() {
    QFETCH(Road, road);
    QFETCH(bool, pagesOwnBack);
    FullScreenViewController *screen = road.place(*m_fixture);
    QVERIFY(screen);
    const qsizetype loads = m_fixture->requests(road.loadPath).size();
    QVERIFY(comeBack(screen, pagesOwnBack));
    // One change, one reload.
    QCOMPARE(m_fixture->requests(road.loadPath).size(), loads + 1);
    QCOMPARE(road.shown(screen), road.truth(*m_fixture));
    if (QLineEdit *field = road.field(screen))
        QVERIFY(field->text().isEmpty());
    if (QAbstractButton *confirm = road.confirm(screen))
        QVERIFY(!confirm->isEnabled());
    renderToPng(m_fixture->window.get(), QStringLiteral("read-afresh %1").arg(QTest::currentDataTag()));
}

// A page opened over the form and left without an order: the form keeps what was typed and asks nothing again.
void tst_FreshAfterOrder::backWithoutAnOrderKeepsTheAmount() {
    auto *screen = m_fixture->push(new ChargeViewController, {}, "withdraw");
    WAIT_VERIFY(!screen->HUD()->isShowing() && !plain(screen->ruleLabel()).isEmpty() && settle());
    QTest::keyClicks(screen->moneyTF(), "100");
    const qsizetype loads = m_fixture->requests("money/GetWithdrawData").size();
    m_fixture->nav->pushViewController(new FullScreenViewController, false);
    m_fixture->nav->popViewController(false);
    QVERIFY(settle());
    QCOMPARE(screen->moneyTF()->text(), QString("100"));
    QVERIFY(screen->footerView()->confirmBtn()->isEnabled());
    QCOMPARE(m_fixture->requests("money/GetWithdrawData").size(), loads);
}

ORBELUNE_TEST_MAIN(tst_FreshAfterOrder)
#include "tst_freshafterorder.moc"
