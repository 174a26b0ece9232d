/*
 * Pushes the app's screens onto a navigation controller, works them with row selections, key
 * clicks and button clicks against a test server, and turns what they show into plain values. The
 * readers that name a server path go through open, which compares request counts to tell a new
 * reply from an earlier one. The money methods set a screen up, push it with start and follow the
 * flow from screen to screen with waitFor. start pops the stack to its root, so a page pointer
 * returned by one method must be used before the next method is called. Failure comes back as
 * false, a null pointer or an error text, not as a test assertion.
 */
#pragma once

#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "assets/cash/AmountChangeRecordViewController.h"
#include "assets/cash/CurrentAccountViewController.h"
#include "assets/cash/DemandRecordViewController.h"
#include "assets/funds/MyFundHeadView.h"
#include "assets/funds/MyFundsTableCell.h"
#include "assets/funds/MyFundsViewController.h"
#include "assets/programmes/MyCombinedViewController.h"
#include "assets/programmes/MyRichCaseCells.h"
#include "assets/programmes/MyRichCaseViewController.h"
#include "assets/programmes/MyRichHeadView.h"
#include "assets/programmes/MyRichTableViewCell.h"
#include "assets/records/DealDetailViewController.h"
#include "assets/records/DealListViewController.h"
#include "assets/records/DealRecordViewController.h"
#include "assets/records/PurchaseRecordTableViewCell2.h"
#include "assets/records/PurchaseRecordViewController.h"
#include "assets/rich/AccountTableViewCell0.h"
#include "assets/rich/MyRichTableCell.h"
#include "assets/rich/MyRichViewController.h"
#include "assets/rich/RichChangeViewController.h"
#include "assets/simulated/SimulateViewController.h"
#include "core/api/AssetsApi.h"
#include "core/api/SimulationApi.h"
#include "core/api/TradingApi.h"
#include "core/widgets/RedLabel.h"
#include "platform/Button.h"
#include "platform/HttpClient.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/TableView.h"
#include "programmes/BuyProResultViewController.h"
#include "programmes/PlanMoneyInputViewController.h"
#include "programmes/PlanMoneyInputViews.h"
#include "programmes/PurchasePlanDetailViewController.h"
#include "programmes/PurchasePlanDetailViews.h"
#include "programmes/RedeemListViewController.h"
#include "programmes/follow/BuyProCommitOrderViewController.h"
#include "programmes/follow/BuyProDetailViewController.h"
#include "programmes/follow/BuyProInputViewController.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestServer.h"
#include "trading/buy/BuyFundFooter.h"
#include "trading/buy/BuyFundInputViewController.h"
#include "trading/buy/BuyFundTipCell.h"
#include "trading/cash/ChargeViewController.h"
#include "trading/keypad/ZCTradeKeyboard.h"
#include "trading/pay/PayMentViewController.h"
#include "trading/pay/PaySelectView.h"
#include "trading/redeem/SaleFundFooter.h"
#include "trading/redeem/SaleFundInputViewController.h"
#include "trading/sheet/PasswordView.h"
#include "trading/sheet/TradePasswordSheet.h"
#include "trading/sheet/WithDrawFooterView.h"
#include "trading/simulate/FundMoneyInputViewController.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>

#include <cmath>
#include <functional>

// The screens a user of the real account moves money on and reads it from, driven as a finger does: each opens on
// a fresh navigation stack, waits for its own reply and gives what it shows. Money is in cents, shares in
// hundredths. An empty error means the screen did what was asked.
class LedgerWalkScreens {
public:
    // The trade password as a constant. type() carries the same digits as a literal of its own, so
    // the two have to be changed together.
    static constexpr const char *Password = "135790";

    // Keeps a reference and a pointer without taking ownership, so the server and the navigation
    // controller must outlive this object.
    LedgerWalkScreens(TestServer &server, NavigationController *nav)
        : m_server(server)
        , m_nav(nav) {}

    static qint64 cents(const QString &money) {
        QString digits = QTextDocumentFragment::fromHtml(money).toPlainText();
        digits.remove(QRegularExpression(QStringLiteral("[^0-9.\\-]")));
        // Rounded, not truncated, because a decimal fraction is rarely exact in binary: 0.29 * 100
        // comes out just under 29, and a plain cast would make it 28.
        return std::llround(digits.toDouble() * 100);
    }
    // The visible text of a label that may contain rich text. A null label gives an empty string,
    // so callers can pass the result straight to a pattern match, which then simply fails.
    static QString plain(const QLabel *label) {
        return label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : QString();
    }
    // The inverse of cents for typing into a field: 12345 becomes "123.45" and 5 becomes "0.05".
    // Shares in hundredths go through it as well, so 1050 shares-hundredths are typed as "10.50".
    static QString yuan(qint64 value) { return QString::number(value / 100.0, 'f', 2); }

    // --- reading ---------------------------------------------------------------------------------------------

    struct RealAccount {
        // realAccount fills this struct by position from a braced list, so the order of the fields
        // must stay in step with the order of the labels there.
        qint64 total = 0;
        qint64 pending = 0;
        qint64 cash = 0;
        qint64 funds = 0;
        qint64 lastProfit = 0;
        qint64 countProfit = 0;
    };
    // 实盘账户: the header's figures and its two rows, as shown.
    bool realAccount(RealAccount *shown) {
        // A non-empty countAmount is the sign that the reply has been taken in. Before that the
        // labels could be read without error but would not yet hold the account's figures.
        auto *page = open<MyRichViewController>(AssetsApi::UserAssetsPath, [](MyRichViewController *screen) {
            return !screen->userAsset().countAmount.isEmpty();
        });
        if (!page)
            return false;
        auto *header = static_cast<AccountTableViewCell0 *>(page->tableView()->cellForRow({0, 0}));
        // Section 0 holds the header cell and section 1 the rows beneath it; row 0 is read as the
        // cash amount and row 1 as the funds amount. The cast is static, so the index has to name
        // a row of this cell type.
        const auto row = [page](int index) {
            return static_cast<MyRichTableCell *>(page->tableView()->cellForRow({1, index}));
        };
        *shown = {cents(header->totalStateLB()->text()),    cents(header->toBeSureLB()->text()),
                  cents(row(0)->amountLable()->text()),     cents(row(1)->amountLable()->text()),
                  cents(header->lastDayProfitLB()->text()), cents(header->collectProfitLB()->text())};
        return true;
    }

    // The cash account's page: its balance, last day's income and income so far.
    bool cashAccount(qint64 *balance, qint64 *lastIncome, qint64 *income) {
        // The outputs are written after the page has loaded, so on a false return they keep
        // whatever the caller had in them.
        auto *page =
            open<CurrentAccountViewController>(AssetsApi::CashAssetsPath, [](CurrentAccountViewController *screen) {
                return !screen->currentAccountInfo().amount.isEmpty();
            });
        if (!page)
            return false;
        auto *header = static_cast<AccountTableViewCell0 *>(page->tableView()->cellForRow({0, 0}));
        *balance = cents(header->totalStateLB()->text());
        *lastIncome = cents(header->lastDayProfitLB()->text());
        *income = cents(header->collectProfitLB()->text());
        return true;
    }

    // Every record of one list of the cash account's movements, newest first.
    bool cashRecords(AssetsApi::CashFlow flow, QList<AmountRecordInfo> *records) {
        // The page is ready when its income list has rows, whichever flow was asked for. An
        // account without an income record therefore makes the wait run out and the method return
        // false.
        auto *page = open<AmountChangeRecordViewController>(
            AssetsApi::CashLogPath, [](AmountChangeRecordViewController *screen) {
                return !screen->HUD()->isShowing() && !screen->records(AssetsApi::CashFlow::Income).isEmpty();
            });
        if (!page)
            return false;
        if (flow != AssetsApi::CashFlow::Income) {
            // Row 1 chooses the incoming list; the one remaining flow is row 2. Income needs no
            // choice, since the wait above has already seen its rows.
            page->chooseRow(flow == AssetsApi::CashFlow::In ? 1 : 2);
            // First waits until the latest request carries the chosen type, then for the rows.
            // Checking the HUD alone could pass in the moment between the choice and the request
            // it causes.
            if (!waitUntil([&] { return sentOf(AssetsApi::CashLogPath, "type") == AssetsApi::wire(flow); }))
                return false;
            if (!waitUntil([&] { return !page->records(flow).isEmpty() && !page->HUD()->isShowing(); }))
                return false;
        }
        // Twenty a page; a short page is the last.
        for (qsizetype shown = page->records(flow).size(); shown > 0 && shown % 20 == 0;
             shown = page->records(flow).size()) {
            // A count that is a multiple of 20 may have more behind it, so another page is asked
            // for. With 45 records the list grows from 20 to 40 to 45, and 45 % 20 = 5 ends the
            // loop.
            page->loadMoreAction();
            if (!waitUntil([&] { return page->records(flow).size() > shown || !page->HUD()->isShowing(); }))
                return false;
            // The rows can be there before the HUD has gone. Waiting for it keeps the next round
            // from starting while this load is still shown as running.
            if (!waitUntil([&] { return !page->HUD()->isShowing(); }))
                return false;
            // With exactly 40 records the third request adds nothing and 40 % 20 is still 0, so
            // without this break the loop would keep asking.
            if (page->records(flow).size() == shown)
                break;
        }
        *records = page->records(flow);
        return true;
    }

    // 基金: the held funds' total and each fund as its row has it.
    bool heldFunds(qint64 *total, QList<MyFundModel> *funds) {
        // The total is parsed from the model's countAmount and the funds are copied as models;
        // fundRows is the counterpart that reads the same page from its labels and cells.
        auto *page = open<MyFundsViewController>(
            AssetsApi::FundAssetsPath, [](MyFundsViewController *s) { return !s->userAsset().countAmount.isEmpty(); });
        if (!page)
            return false;
        *total = cents(page->userAsset().countAmount);
        *funds = page->funds();
        return true;
    }

    // 交易列表: the rows of one page ("全部交易" 0, "确认中" 1), every row of it, newest first.
    bool deals(int index, QList<DealItemModel> *rows) {
        // The loaded test is always true because an empty list is a valid answer here. open still
        // waits for the request and the HUD, and the chosen page's own state is checked further
        // down.
        auto *list = open<DealListViewController>(AssetsApi::OrdersPath, [](DealListViewController *) { return true; });
        if (!list)
            return false;
        auto *page = static_cast<DealDetailViewController *>(list->pages().at(index));
        if (index > 0) {
            // Taken before the switch, so that the wait sees the request the second page makes and
            // does not mistake the first page's for it.
            const qsizetype asked = m_server.requestsFor(AssetsApi::OrdersPath).size();
            // Index 0 skips this, because its list is the one requested when the screen opens.
            list->setSelectedPageIndex(index, false);
            if (!waitUntil([&] { return m_server.requestsFor(AssetsApi::OrdersPath).size() > asked; }))
                return false;
        }
        // Either outcome ends the wait: rows have arrived, or the page shows its no-data view. An
        // account without orders thus returns true with an empty list.
        if (!waitUntil(
                [&] { return !page->HUD()->isShowing() && (!page->datalist().isEmpty() || page->showNoData()); }))
            return false;
        for (qsizetype shown = page->datalist().size(); shown > 0 && shown % 10 == 0; shown = page->datalist().size()) {
            // Pages hold ten rows here, so 20 shown rows lead to another request and 23 do not.
            page->loadTaskListRefresh();
            // Ends on new rows or on the no-data sign. If neither appears the loop stops and the
            // rows gathered so far are still returned as a success, unlike in cashRecords, where a
            // wait that runs out returns false.
            if (!waitUntil([&] { return page->datalist().size() > shown || page->showNoData(); }))
                break;
        }
        rows->clear();
        // The page keeps its rows as QVariant; value gives a default-constructed DealItemModel for
        // an entry of another type instead of failing.
        for (const QVariant &row : page->datalist())
            rows->append(row.value<DealItemModel>());
        return true;
    }

    // 我购买的组合: the programmes' total value.
    bool programmes(qint64 *total) {
        // Takes the total from the loaded model, where programmesHeader reads the corresponding
        // figure from the header's button.
        auto *page =
            open<MyCombinedViewController>(AssetsApi::ProgrammeAssetsPath, [](MyCombinedViewController *screen) {
                return !screen->userAsset().countAmount.isEmpty();
            });
        if (!page)
            return false;
        *total = cents(page->userAsset().countAmount);
        return true;
    }

    // What a page's header shows: worth, 昨日收益 and 累计收益.
    struct Header {
        // Filled by position in fundsHeader, programmesHeader, fundRows and programmeCards. A new
        // or moved field has to be matched in these four places.
        qint64 worth = 0;
        qint64 last = 0;
        qint64 count = 0;
    };
    // 基金's header.
    bool fundsHeader(Header *shown) {
        auto *page = open<MyFundsViewController>(
            AssetsApi::FundAssetsPath, [](MyFundsViewController *s) { return !s->userAsset().countAmount.isEmpty(); });
        if (!page)
            return false;
        // Read from the widgets and not from the model, so the result also covers how the header
        // formats its figures.
        const MyFundHeadView *header = page->headView();
        *shown = {cents(header->totalPriceButton()->text()), cents(header->lastProfitLabel()->text()),
                  cents(header->countProfitLabel()->text())};
        return true;
    }
    // 我购买的组合's header.
    bool programmesHeader(Header *shown) {
        auto *page =
            open<MyCombinedViewController>(AssetsApi::ProgrammeAssetsPath, [](MyCombinedViewController *screen) {
                return !screen->userAsset().countAmount.isEmpty();
            });
        if (!page)
            return false;
        const MyRichHeadView *header = page->headView();
        *shown = {cents(header->totalPriceButton()->text()), cents(header->lastProfitLabel()->text()),
                  cents(header->countProfitLabel()->text())};
        return true;
    }

    // One row of a category as its page shows it: its name, its amount line, its 昨日收益 and, on a programme order's
    // card, its 总收益.
    struct CategoryRow {
        // name and amount stay as text, since the amount line is wanted as worded, while the
        // profits are parsed to cents. fundRows gives three values, so count remains 0 for a fund.
        QString name;
        QString amount;
        qint64 last = 0;
        qint64 count = 0;
    };
    // 基金's header and every fund's row, as shown.
    bool fundRows(Header *header, QList<CategoryRow> *rows) {
        auto *page = open<MyFundsViewController>(
            AssetsApi::FundAssetsPath, [](MyFundsViewController *s) { return !s->userAsset().countAmount.isEmpty(); });
        if (!page)
            return false;
        const MyFundHeadView *head = page->headView();
        *header = {cents(head->totalPriceButton()->text()), cents(head->lastProfitLabel()->text()),
                   cents(head->countProfitLabel()->text())};
        rows->clear();
        // Cells are requested by index from the table, which lets rows be read whether or not they
        // are scrolled into view. The row count is asked of the table on each pass.
        for (int row = 0; row < page->tableView()->numberOfRowsInSection(0); ++row) {
            auto *cell = static_cast<MyFundsTableCell *>(page->tableView()->cellForRow({0, row}));
            rows->append({plain(cell->nameLabel()), plain(cell->amountLabel()), cents(cell->profitLabel()->text())});
        }
        return true;
    }
    // 我购买的组合's header and every programme order's card, as shown.
    bool programmeCards(Header *header, QList<CategoryRow> *cards) {
        auto *page =
            open<MyCombinedViewController>(AssetsApi::ProgrammeAssetsPath, [](MyCombinedViewController *screen) {
                return !screen->userAsset().countAmount.isEmpty();
            });
        if (!page)
            return false;
        const MyRichHeadView *head = page->headView();
        *header = {cents(head->totalPriceButton()->text()), cents(head->lastProfitLabel()->text()),
                   cents(head->countProfitLabel()->text())};
        cards->clear();
        // Section 0 is not a card, and each later section holds one in its row 0. programmeOrder
        // relies on the same layout when it turns an order's position into a section.
        for (int section = 1; section < page->tableView()->numberOfSections(); ++section) {
            auto *card = static_cast<MyRichTableViewCell *>(page->tableView()->cellForRow({section, 0}));
            cards->append({plain(card->nameLabel), plain(card->countAmountLabel), cents(card->lastProfitLabel->text()),
                           cents(card->countPriceLabel->text())});
        }
        return true;
    }

    // One programme order as 我购买的组合 shows it and as 我的资产配置方案, opened from its card, does: the holdings'
    // total, the card's value, the order's 总市值, its 实际已买入 and each bought fund's 金额(元).
    struct ProgrammeOrder {
        qint64 holdings = 0;
        qint64 card = 0;
        qint64 worth = 0;
        qint64 bought = 0;
        QList<qint64> funds;
    };
    // Finds the order among the holdings, reads the list page, then opens the card and reads the
    // detail page. On a false return some fields of shown may already be filled, because the
    // list's figures are stored before the detail is checked.
    bool programmeOrder(const QString &orderId, ProgrammeOrder *shown) {
        auto *list =
            open<MyCombinedViewController>(AssetsApi::ProgrammeAssetsPath, [](MyCombinedViewController *screen) {
                return !screen->orders().isEmpty();
            });
        if (!list)
            return false;
        // A single local copy, so that begin, end and the later index all refer to the same
        // container.
        const QList<CaseModel> orders = list->orders();
        const auto found = std::find_if(orders.cbegin(), orders.cend(),
                                        [&orderId](const CaseModel &order) { return order.orderId == orderId; });
        if (found == orders.cend())
            return false;
        // The card sections start at 1, so the order at position 2 in the list is the card {3, 0}.
        const IndexPath card{int(found - orders.cbegin()) + 1, 0};
        // The list's figures are taken before the card is selected, while this page is still the
        // one on top.
        shown->holdings = cents(list->headView()->totalPriceButton()->text());
        shown->card =
            cents(static_cast<MyRichTableViewCell *>(list->tableView()->cellForRow(card))->countAmountLabel->text());
        list->tableView()->selectRow(card);
        auto *page = waitFor<MyRichCaseViewController>();
        // Finding the page on top is not enough: it is pushed before its reply arrives, so the
        // bought funds and the HUD are waited for as well.
        if (!page || !waitUntil([page] { return !page->buyfunds().isEmpty() && !page->HUD()->isShowing(); }))
            return false;
        const QString head =
            plain(static_cast<MyRichCaseStyleHeadCell *>(page->tableView()->cellForRow({0, 0}))->nameLabel);
        // Checks that row 0 is the worth line before its digits are used; cents drops the title's
        // characters, so another line holding a number would be parsed just as readily.
        if (!head.startsWith(QStringLiteral("总市值")))
            return false;
        // Reads the amount of one row as shown. It casts without a check, so it may be used just
        // for rows drawn with MyRichCaseStyleThreeCell: row 1 of section 1 and the fund rows of
        // section 2.
        const auto value = [page](const IndexPath &row) {
            return cents(
                static_cast<MyRichCaseStyleThreeCell *>(page->tableView()->cellForRow(row))->valueLabel()->text());
        };
        shown->worth = cents(head);
        shown->bought = value({1, 1});
        shown->funds.clear();
        for (int row = 0; row < page->buyfunds().size(); ++row)
            shown->funds.append(value({2, row}));
        return true;
    }

    // 模拟账户: what it is worth, its cash, its holdings and its last day's profit.
    bool simulated(SimulateAccount *account) {
        // Waits on hasAccount and not on an amount, then copies the whole model, so the caller's
        // copy does not depend on the page.
        auto *page = open<SimulateViewController>(SimulationApi::IndexPath,
                                                  [](SimulateViewController *screen) { return screen->hasAccount(); });
        if (!page)
            return false;
        *account = page->simulateAccount();
        return true;
    }

    // 资产变动: the figures and the chart's points.
    bool assetChart(RichChangeModel *figures, QList<RichChangeChartModel> *points) {
        // The market value marks the reply as taken in. The chart's points are copied as they are
        // and may be empty without causing a false return.
        auto *page = open<RichChangeViewController>(AssetsApi::ProfitPath, [](RichChangeViewController *screen) {
            return !screen->richChangeModel().marketCap.isEmpty();
        });
        if (!page)
            return false;
        *figures = page->richChangeModel();
        *points = page->chartDatas();
        return true;
    }

    // A single-fund order's progress page, opened as its row in the records opens it.
    PurchaseRecordViewController *order(const DealItemModel &row) {
        auto *page = new PurchaseRecordViewController;
        // The row is handed over before start pushes the page, so the page has its order when it
        // comes on screen. This setup-then-push sequence is kept by each method that prepares a
        // screen.
        page->setPassValue(QVariant::fromValue(row));
        start(page);
        return waitUntil([page] { return page->fundDetailModel().has_value() && !page->HUD()->isShowing(); }) ? page
                                                                                                              : nullptr;
    }
    static QString stepTime(PurchaseRecordViewController *page, int step) {
        // Steps are the rows of section 1. The checked cast gives null for a missing or
        // differently typed cell, and the caller gets an empty time instead of a crash.
        auto *cell = qobject_cast<PurchaseRecordTableViewCell2 *>(page->tableView()->cellForRow({1, step}));
        return cell ? cell->timeLB()->text() : QString();
    }

    // A programme record's page, as its row in the records opens it.
    DealRecordViewController *programmeRecord(const DealItemModel &row) {
        auto *page = new DealRecordViewController;
        // An amountType of "1" opens the record as a buy and any other value as a sale.
        page->setBuilder(row.amountType == QLatin1String("1") ? QStringLiteral("buy") : QStringLiteral("sale"));
        page->setPassValue(QVariant::fromValue(row));
        start(page);
        return waitUntil([page] { return !page->fundlist().isEmpty() && !page->HUD()->isShowing(); }) ? page : nullptr;
    }

    // --- moving money ----------------------------------------------------------------------------------------

    struct Placed {
        // Empty on success. Callers must test it first, since the other fields of a failed result
        // hold just their defaults.
        QString error;
        // The order as the app hands it to its progress page, or the cash record's id.
        DealItemModel deal;
        // Set by transfer, which leaves deal empty apart from the date it finds on the record.
        QString recordId;
        // What the form promised, "MM-dd", and the estimated fee of a buy.
        QString promised;
        // In cents. buy sets -1 when the form showed no estimate, which keeps that case apart from
        // an estimated fee of 0; the other methods leave the default.
        qint64 fee = 0;
    };
    static Placed failed(const QString &error) {
        Placed placed;
        placed.error = error;
        return placed;
    }

    // What the fund page hands a buy or sale screen of the real account.
    static QVariantMap realTrade(const QString &code) {
        // The code doubles as the name, so messages and pages show the code. The state "real" sets
        // these screens apart from the simulated buy, which passes "virtual".
        return {{QStringLiteral("code"), code},
                {QStringLiteral("name"), code},
                {QStringLiteral("state"), QStringLiteral("real")},
                {QStringLiteral("fund_money_type"), QStringLiteral("0")},
                {QStringLiteral("step"), QStringLiteral("0")}};
    }

    // A fund bought on its buy screen, from the cash account or the card.
    Placed buy(const QString &code, qint64 money, bool cash) {
        // Runs the form in the order a user would: choose the payment source, type the amount,
        // accept the agreement, confirm, then enter the password. Each stage that can stall has
        // its own error text, so a failure names the place where the flow stopped.
        auto *screen = new BuyFundInputViewController;
        screen->setPassDic(realTrade(code));
        start(screen);
        // Three rows mean the form is complete; row 2 is the tip cell that the fee is read from
        // below.
        if (!waitUntil([screen] { return screen->tableView()->numberOfRowsInSection(0) == 3; }))
            return failed(QStringLiteral("the buy screen of %1 did not load").arg(code));
        if (cash) {
            // Selecting the payment row comes first and the cash row of the selection view second.
            // Without cash the screen keeps the source it chose itself.
            screen->tableView()->selectRow({0, 0});
            screen->paySelectView()->tableView()->selectRow({0, PaySelectView::CashRow});
        }
        QTest::keyClicks(screen->buyTF(), yuan(money));
        // Clicked only if not yet selected, so an agreement that is already accepted is left as it
        // is.
        if (!screen->viewFooter()->agreeBtn()->isSelected())
            screen->viewFooter()->agreeBtn()->click();
        // Looked up after the amount has been typed, because the estimate belongs to that amount.
        // A tip reading 估算费用1.50元 yields a fee of 150.
        auto *tip = qobject_cast<BuyFundTipCell *>(screen->tableView()->cellForRow({0, 2}));
        const QRegularExpressionMatch fee =
            QRegularExpression(QStringLiteral("估算费用([0-9.]+)元")).match(tip ? tip->tipLabel()->text() : QString());
        // The button is the form's verdict on the amount. If it stays disabled, the footer's
        // warning is put into the error so that the reason for the refusal is not lost.
        if (!waitUntil([screen] { return screen->viewFooter()->sureButton()->isEnabled(); }))
            return failed(QStringLiteral("the buy of %1 %2 was refused: %3")
                              .arg(code, yuan(money), screen->viewFooter()->warningLabel()->text()));
        screen->viewFooter()->sureButton()->click();
        // The password view is fetched through the sheet and is null until the sheet has come up,
        // so it must exist before the keys are typed and its button is used.
        if (!waitUntil([screen] { return screen->sheet()->passwordInputView(); }))
            return failed(QStringLiteral("the buy of %1 asked for no password").arg(code));
        type(screen->sheet());
        screen->sheet()->passwordInputView()->fireButton()->click();
        auto *result = waitFor<PurchaseRecordViewController>();
        if (!result)
            return failed(QStringLiteral("the buy of %1 %2 opened no order").arg(code, yuan(money)));
        Placed placed;
        placed.deal = result->itemModel();
        placed.fee = fee.hasMatch() ? cents(fee.captured(1)) : -1;
        return placed;
    }

    // Shares of a held fund sold on its sale screen; the estimate line promises when the money comes.
    Placed sell(const QString &code, qint64 shares) {
        // Same course as buy, without a payment source or an agreement. The shares come in
        // hundredths and are typed with two decimals.
        auto *screen = new SaleFundInputViewController;
        screen->setPassDic(realTrade(code));
        start(screen);
        // A filled minimum share shows that the sale limits have arrived; the amount is not typed
        // before that.
        if (!waitUntil([screen] { return !screen->saleFundMin().share.isEmpty() && !screen->HUD()->isShowing(); }))
            return failed(QStringLiteral("the sale screen of %1 did not load").arg(code));
        QTest::keyClicks(screen->buyTF(), yuan(shares));
        // For 预计03-15 15:00前到账 the captured promise is "03-15". A missing cell or another wording
        // does not stop the sale: promised then reads "(no promise)", which a comparison with a
        // date will expose.
        auto *estimate = qobject_cast<BuyFundTipCell *>(screen->tableView()->cellForRow({0, 1}));
        const QRegularExpressionMatch promise =
            QRegularExpression(QStringLiteral("预计(\\d\\d-\\d\\d) \\d\\d:\\d\\d前到账"))
                .match(estimate ? plain(estimate->tipLabel()) : QString());
        // Tested at once with no wait, as the limits are already loaded and the typed shares are
        // judged against them.
        if (!screen->viewFooter()->sureButton()->isEnabled())
            return failed(QStringLiteral("the sale of %1 shares of %2 was refused").arg(yuan(shares), code));
        screen->viewFooter()->sureButton()->click();
        if (!waitUntil([screen] { return screen->sheet()->passwordInputView(); }))
            return failed(QStringLiteral("the sale of %1 asked for no password").arg(code));
        type(screen->sheet());
        screen->sheet()->passwordInputView()->fireButton()->click();
        auto *result = waitFor<PurchaseRecordViewController>();
        if (!result)
            return failed(QStringLiteral("the sale of %1 opened no order").arg(code));
        Placed placed;
        placed.deal = result->itemModel();
        placed.promised = promise.hasMatch() ? promise.captured(1) : QStringLiteral("(no promise)");
        return placed;
    }

    // The cancel of an order from its progress page; an error when the page offers none.
    QString cancel(const DealItemModel &row) {
        // order() leaves its page on the stack, and the rest of the method works on that same
        // instance.
        PurchaseRecordViewController *page = order(row);
        if (!page)
            return QStringLiteral("the order %1 did not open").arg(row.ttyId);
        // A hidden button is reported as an error text, so a caller can also use this method to
        // check that an order may no longer be cancelled.
        if (!page->rightBtn()->isVisible())
            return QStringLiteral("the order %1 offers no cancel").arg(row.ttyId);
        page->rightBtn()->click();
        auto *cancel = waitFor<PayMentViewController>();
        if (!cancel)
            return QStringLiteral("the cancel of %1 opened no payment screen").arg(row.ttyId);
        if (!waitUntil([cancel] { return cancel->confirmButton()->isEnabled(); }))
            return QStringLiteral("the cancel of %1 cannot be confirmed").arg(row.ttyId);
        // On the payment screen the password goes into the sheet before the confirm button is
        // clicked, whereas buy and sell open the sheet with their own button and finish with the
        // sheet's fire button.
        type(cancel->sheet());
        cancel->confirmButton()->click();
        // Compares the page itself and not its type, so success means the payment screen has gone
        // and the order it was opened from is on top again.
        if (!waitUntil([this, page] { return m_nav->topViewController() == page; }))
            return QStringLiteral("the cancel of %1 did not come back to its order").arg(row.ttyId);
        return QString();
    }

    // Money into or out of the cash account on its transfer screen; the form promises the day of the first income
    // of a top-up, or when a withdraw reaches the card.
    Placed transfer(bool in, qint64 money) {
        // Counted before the screen asks: its request leaves at once, from the HTTP thread.
        const qsizetype asked = m_server.requestsFor(TradingApi::BalancePath).size();
        auto *screen = new ChargeViewController;
        screen->setBuilder(in ? QStringLiteral("charge") : QStringLiteral("withdraw"));
        start(screen);
        const QRegularExpression promise(in ? QStringLiteral("预计收益到账时间(\\d\\d-\\d\\d)")
                                            : QStringLiteral("预计(\\d\\d-\\d\\d) \\d\\d:\\d\\d到账"));
        // The line shows a date only once the balance's reply, which carries it, has come.
        QLabel *line = nullptr;
        // The label is fetched anew on each poll because it may not exist at first. The wait needs
        // a matching line, no HUD and a balance request made by this screen; a date of 01-01
        // counts as not filled in yet.
        if (!waitUntil([&] {
                line = in ? screen->ruleLabel() : screen->infoLabel();
                return line && promise.match(plain(line)).hasMatch() && !screen->HUD()->isShowing() &&
                       m_server.requestsFor(TradingApi::BalancePath).size() > asked &&
                       !promise.match(plain(line)).captured(1).startsWith(QLatin1String("01-01"));
            }))
            return failed(QStringLiteral("the %1 screen promised nothing")
                              .arg(in ? QStringLiteral("转入") : QStringLiteral("转出")));
        // Kept before the money is typed, so it is the promise as the loaded form first gave it.
        const QString promised = promise.match(plain(line)).captured(1);
        QTest::keyClicks(screen->moneyTF(), yuan(money));
        if (!waitUntil([screen] { return screen->footerView()->confirmBtn()->isEnabled(); }))
            return failed(QStringLiteral("the %1 of %2 cannot be confirmed")
                              .arg(in ? QStringLiteral("转入") : QStringLiteral("转出"), yuan(money)));
        // Calls the screen's handler directly with the button and its footer instead of clicking
        // the button, so the enabled state checked just above is what stands for the tap being
        // allowed.
        screen->didClickInView(screen->footerView()->confirmBtn(), screen->footerView());
        if (!waitUntil([screen] { return screen->sheet()->passwordInputView(); }))
            return failed(QStringLiteral("the transfer asked for no password"));
        type(screen->sheet());
        screen->sheet()->passwordInputView()->fireButton()->click();
        auto *record = waitFor<DemandRecordViewController>();
        // The record page is pushed before its data is there; its amount type being filled marks
        // the reply, and the id is read after that.
        if (!record || !waitUntil([record] { return !record->amountRecordInfo().amount_type.isEmpty(); }))
            return failed(QStringLiteral("the transfer of %1 opened no record").arg(yuan(money)));
        Placed placed;
        placed.recordId = record->amountRecordInfo().recordId;
        placed.promised = promised;
        // The record's own date: a top-up's first income (its fourth row), a withdraw's arrival (its third).
        TableViewCell *step = record->tableView()->cellForRow({0, in ? 3 : 2});
        const QList<QLabel *> labels = step ? step->findChildren<QLabel *>() : QList<QLabel *>();
        // The date is found by its form, not by a named label: "03-15 周五" gives "03-15", the same
        // MM-dd form as promised, so the two can be compared. Without a match createDate stays
        // empty.
        for (QLabel *label : labels) {
            const QRegularExpressionMatch day =
                QRegularExpression(QStringLiteral("^(\\d\\d-\\d\\d) 周")).match(plain(label));
            if (day.hasMatch())
                placed.deal.createDate = day.captured(1);
        }
        return placed;
    }

    // A programme ordered on its amount screen and paid on the payment screen.
    Placed programme(const QString &id, qint64 money, bool cash) {
        // Passes through three screens, amount, order detail and payment, before the result. On
        // success the returned value carries the order's id in deal.orderId and nothing else.
        auto *entry = new PlanMoneyInputViewController;
        entry->setPassDic({{QStringLiteral("step"), QStringLiteral("0")}, {QStringLiteral("programmeId"), id}});
        start(entry);
        if (!waitUntil([entry] { return !entry->minPrice().isEmpty(); }))
            return failed(QStringLiteral("the programme %1 did not load").arg(id));
        QTest::keyClicks(entry->cell()->buyPriceTF, yuan(money));
        entry->footer()->agreeBtn->click();
        entry->footer()->button->click();
        auto *detail = waitFor<PurchasePlanDetailViewController>();
        if (!detail || !waitUntil([detail] { return !detail->fundInfoList().isEmpty(); }))
            return failed(QStringLiteral("the programme %1 order did not open").arg(id));
        Placed placed;
        // Read here because this page knows the order's id and the flow leaves it with the next
        // click. The id is what programmeOrder and redeemProgramme take to find the order later.
        placed.deal.orderId = detail->info1().programmeOrderId;
        detail->footer()->confirBtn->click();
        auto *payment = waitFor<PayMentViewController>();
        if (!payment || !waitUntil([payment] { return payment->confirmButton()->isEnabled(); }))
            return failed(QStringLiteral("the programme %1 cannot be paid").arg(id));
        if (cash) {
            // The payment screen is first waited for with its own default source, and then
            // switched. Its payment row is row 1, where the buy screen has it in row 0.
            payment->tableView()->selectRow({0, 1});
            payment->paySelectView()->tableView()->selectRow({0, PaySelectView::CashRow});
            // The cash choice waits for the balance, which may come after the card's limit.
            if (!waitUntil([payment] { return payment->confirmButton()->isEnabled(); }))
                return failed(QStringLiteral("the programme %1 cannot be paid from the cash account").arg(id));
        }
        type(payment->sheet());
        payment->confirmButton()->click();
        if (!waitFor<BuyProResultViewController>())
            return failed(QStringLiteral("the programme %1's payment opened no result").arg(id));
        return placed;
    }

    // A programme order redeemed whole from its redemption list.
    QString redeemProgramme(const QString &orderId) {
        // The list is opened with a model that has just its order id set, so that id is what it
        // has to load by.
        CaseModel order;
        order.orderId = orderId;
        auto *list = new RedeemListViewController;
        list->setPassValue(QVariant::fromValue(order));
        start(list);
        if (!waitUntil([list] { return !list->datalist().isEmpty() && !list->HUD()->isShowing(); }))
            return QStringLiteral("the redemption list of %1 did not load").arg(orderId);
        // Status 3: a fund held that may be redeemed.
        const QList<FundModel> &funds = list->datalist();
        // Checked before going on, so an order whose funds are still being bought gives a clear
        // message. One fund with status 3 is enough.
        if (std::none_of(funds.cbegin(), funds.cend(), [](const FundModel &fund) { return fund.status == u"3"; }))
            return QStringLiteral("nothing of %1 is held yet").arg(orderId);
        list->nextButton()->click();
        auto *payment = waitFor<PayMentViewController>();
        if (!payment || !waitUntil([payment] { return payment->confirmButton()->isEnabled(); }))
            return QStringLiteral("the redemption of %1 cannot be confirmed").arg(orderId);
        type(payment->sheet());
        payment->confirmButton()->click();
        return waitFor<BuyProResultViewController>()
                   ? QString()
                   : QStringLiteral("the redemption of %1 showed no record").arg(orderId);
    }

    // Another investor's portfolio follow-bought; the detail's rows, the funds bought and the part skipped, and the
    // portfolio as the entry showed it, with its fee rates.
    Placed followBuy(const QString &investor, qint64 money, bool cash, QList<BuyProFundModel> *rows,
                     QList<BuyProFundModel> *portfolio) {
        // Unlike buy, success returns an empty Placed: what was bought comes back through rows.
        // portfolio is written as soon as the entry has loaded, so it can be filled even when a
        // later stage fails.
        auto *entry = new BuyProInputViewController;
        entry->setPassDic({{QStringLiteral("tuserId"), investor},
                           {QStringLiteral("tusername"), QString()},
                           {QStringLiteral("step"), QStringLiteral("0")}});
        start(entry);
        if (!waitUntil([entry] { return !entry->funds().isEmpty() && !entry->HUD()->isShowing(); }))
            return failed(QStringLiteral("the portfolio of %1 did not load").arg(investor));
        QTest::keyClicks(entry->buyTF(), yuan(money));
        *portfolio = entry->funds();
        entry->footerView()->confirmBtn()->click();
        auto *commit = waitFor<BuyProCommitOrderViewController>();
        // Three things must be in place: the footer's tip, the cash balance and the card's limit.
        // The confirm click below is followed by no wait, so a value still on its way then would
        // make the order look refused.
        if (!commit || !waitUntil([commit] {
                return !commit->viewFooter()->tipOneLabel()->text().isEmpty() &&
                       !commit->userAsset().amount.isEmpty() && !commit->bankLimit().max_per_txn.isEmpty();
            }))
            return failed(QStringLiteral("the follow-buy's order did not load"));
        if (cash) {
            commit->tableView()->selectRow({0, 0});
            commit->paySelectView()->tableView()->selectRow({0, BuyProCommitOrderViewController::CashIndex});
        }
        commit->viewFooter()->agreeBtn()->click();
        commit->viewFooter()->sureButton()->click();
        // Looked at straight after the click: no password view means the screen turned the order
        // down.
        if (!commit->sheet()->passwordInputView())
            return failed(QStringLiteral("the follow-buy of %1 was refused").arg(yuan(money)));
        type(commit->sheet());
        commit->sheet()->passwordInputView()->fireButton()->click();
        auto *detail = waitFor<BuyProDetailViewController>();
        if (!detail || !waitUntil([detail] { return !detail->funds().isEmpty(); }))
            return failed(QStringLiteral("the follow-buy opened no detail"));
        *rows = detail->funds();
        return Placed();
    }

    // A fund bought in the simulated account on its simulated buy screen.
    QString simulatedBuy(const QString &code, qint64 money) {
        // The virtual account needs no password, so confirming leads straight back to the
        // account's page. The amount's unit is the same as for a real buy, cents.
        auto *screen = new FundMoneyInputViewController;
        screen->setBuilder(QStringLiteral("simulat_buy"));
        screen->setPassDic({{QStringLiteral("code"), code},
                            {QStringLiteral("name"), code},
                            {QStringLiteral("state"), QStringLiteral("virtual")},
                            {QStringLiteral("money_type"), QStringLiteral("0")},
                            {QStringLiteral("step"), QStringLiteral("0")}});
        start(screen);
        if (!waitUntil([screen] { return !screen->minPrice().isEmpty() && !screen->HUD()->isShowing(); }))
            return QStringLiteral("the simulated buy screen did not load");
        QTest::keyClicks(screen->buyTF(), yuan(money));
        // Checked without a wait, since the minimum price has been loaded before the amount is
        // typed.
        if (!screen->confirmBtn()->isEnabled())
            return QStringLiteral("the simulated buy of %1 was refused").arg(yuan(money));
        screen->confirmBtn()->click();
        // start has popped the stack to its root, so a simulated account page left from an earlier
        // call is not on top and cannot satisfy this wait.
        return waitFor<SimulateViewController>() ? QString() : QStringLiteral("the simulated buy did not come back");
    }

private:
    // Pushes `screen` on a stack of its own, its earlier copies out of the HTTP cache so it reads the world.
    void start(ViewController *screen) {
        // Popping first keeps screens of an earlier walk from being taken for new ones by waitFor.
        // Clearing the cache must come before the push: a page served from the cache would send no
        // request, and the count that open waits on would not rise.
        m_nav->popToRootViewController(false);
        HttpClient::shared()->clearCache();
        m_nav->pushViewController(screen, false);
    }

    // Opens a screen that reads `path` and waits for its own reply to show.
    template <class Screen> Screen *open(const QString &path, const std::function<bool(Screen *)> &loaded) {
        // Counted before the screen exists, so a request it sends at once is included. With 3
        // earlier requests for the path, the wait needs a fourth.
        const qsizetype asked = m_server.requestsFor(path).size();
        auto *screen = new Screen;
        start(screen);
        // The three conditions are tested in turn: the request has reached the server, the HUD has
        // gone, and the caller's test finds the reply's data. A reply that leaves that data empty
        // ends in a null result once the wait runs out.
        const bool shown = waitUntil(
            [&] { return m_server.requestsFor(path).size() > asked && !screen->HUD()->isShowing() && loaded(screen); });
        return shown ? screen : nullptr;
    }

    // Waits until the screen on top of the stack is of the given type and returns it, or null if
    // the wait runs out. It says nothing about the screen's data, so callers add their own wait
    // for that. If such a screen is already on top, it is returned at once.
    template <class Screen> Screen *waitFor() {
        return waitUntil([this] { return qobject_cast<Screen *>(m_nav->topViewController()); })
                   ? qobject_cast<Screen *>(m_nav->topViewController())
                   : nullptr;
    }

    // The value of `key` in the latest request for `path`, as sent.
    QString sentOf(const QString &path, const char *key) const {
        // Gives an empty string when nothing has been sent or the key is absent, so a caller can
        // poll it before the first request.
        const QList<DevServer::Request> sent = m_server.requestsFor(path);
        return sent.isEmpty() ? QString() : sent.last().params.value(QLatin1String(key));
    }

    // Enters the password through the sheet's own keypad, finding each key by its title. It does
    // not submit: the caller then clicks the button that ends its flow.
    static void type(TradePasswordSheet *sheet) {
        for (QChar digit : QStringLiteral("135790"))
            sheet->keyboard()->keyTitled(QString(digit))->click();
    }

    // Used for its record of requests, by which the waits recognise a new reply.
    TestServer &m_server;
    // The one stack shared by the methods here. They clear it through start, so two walks cannot
    // be interleaved on it.
    NavigationController *m_nav;
};
