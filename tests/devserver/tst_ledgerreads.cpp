#include "devserver/app/DevServer.h"
#include "devserver/ledger/OrderHistory.h"
#include "devserver/ledger/ProgrammeOrders.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTextStream>

#include <latch>
#include <memory>
#include <thread>
#include <vector>

Q_DECLARE_METATYPE(DevTrade::OrderSelection)

namespace {

// Monday 14 December 2026, 10:00 in Shanghai.
constexpr qint64 Now = 1797213600;
constexpr qint64 Hour = 3600;
constexpr const char *Investor = "13800138001";

} // namespace

// A server whose routes' turns are counted: the rows of the world each reads, what every other request waits for.
class TurnCounting : public DevServer {
public:
    using DevServer::DevServer;

    qint64 rowsInTurns = 0;

protected:
    Reply run(const QString &path, const Handler &handler, const Request &request) override {
        const qint64 before = world().rowsRead();
        Reply reply = DevServer::run(path, handler, request);
        rowsInTurns += world().rowsRead() - before;
        return reply;
    }
};

// An account's reads as its books grow: the books kept from one reading to the next come to what reading the whole
// ledger afresh does, whatever happened between (orders, cancels, the clock moving on or back), and so do books kept
// ahead of a read; after a buy or an hour, a read of an account of 2,000 orders reads as many rows of the world as one
// of 30 does, and so does its first read after a start of the server, in the routes' turn; and the order list's pages
// are the books' own orders, page after page, for each filter.
class tst_LedgerReads : public QObject {
    Q_OBJECT

    using Order = DevTrade::Order;
    using OrderKind = DevTrade::OrderKind;
    using OrderSelection = DevTrade::OrderSelection;
    using PaySource = DevTrade::PaySource;

    // The ready investor's history, with orders of today beside it: buys from the card and the cash account, top-ups
    // between them, a sale, a cancelled buy and one the bank refused.
    void placeToday(DevTrade::TradeBooks &books, const QString &userId) {
        for (int n = 0; n < 7; ++n) {
            books.placeFund(userId, QStringLiteral("96000%1").arg(2 + n % 3), OrderKind::Buy, 100000 + n,
                            n % 2 ? PaySource::Card : PaySource::Cash);
            if (n % 3 == 1)
                books.placeTransfer(userId, OrderKind::TopUp, 200000);
        }
        books.placeFund(userId, QStringLiteral("960004"), OrderKind::Sale, 10000, PaySource::None);
        QVERIFY(
            books.cancel(books.placeFund(userId, QStringLiteral("960002"), OrderKind::Buy, 50000, PaySource::Card)));
    }

    // Every figure of the books, as text to compare.
    static QString figuresOf(const DevTrade::AccountState &state) {
        QString text;
        QTextStream out(&text);
        out << "cash " << state.cash << " invested " << state.invested << " earned " << state.earned << " earning "
            << state.earning << " total " << state.total() << " pending " << state.pending() << " last "
            << state.lastProfit() << " count " << state.countProfit() << "\n";
        for (auto it = state.funds.cbegin(); it != state.funds.cend(); ++it)
            out << it.key() << ": " << it->shares << ' ' << it->cost << ' ' << it->buying << ' ' << it->priced << ' '
                << it->selling << ' ' << it->receiving << ' ' << it->proceeds << ' ' << it->net.text() << ' '
                << it->lastProfit << "\n";
        for (const DevTrade::ProgrammePart &part : state.parts)
            out << part.orderId << '/' << part.fundCode << ": " << part.state << ' ' << part.shares << ' '
                << part.proceeds << ' ' << part.net.text() << "\n";
        for (const DevTrade::CashMovement &movement : state.movements)
            out << "moved " << movement.kind << ' ' << movement.at << ' ' << movement.cents << ' ' << movement.order
                << "\n";
        for (const DevTrade::DayClose &close : state.closes) {
            out << close.day.toString(Qt::ISODate) << ' ' << close.total << ' ' << close.income;
            for (auto it = close.funds.cbegin(); it != close.funds.cend(); ++it)
                out << ' ' << it.key() << '=' << *it;
            for (auto it = close.orders.cbegin(); it != close.orders.cend(); ++it)
                out << ' ' << it.key() << '=' << *it;
            out << "\n";
        }
        return text;
    }

    // A world whose second investor placed `count` orders as the trade routes place them, a top-up after every
    // nine buys.
    static std::unique_ptr<TurnCounting> worldOf(int count, const QString &dataDir = QString()) {
        auto server = std::make_unique<TurnCounting>(QStringLiteral(":/fixtures"), dataDir, Now);
        const auto accounts = std::make_shared<DevAccounts>(server->world());
        DevTrade::TradeBooks books(accounts, std::make_shared<ProgrammeOrders>(server->world()));
        const QString userId =
            accounts->byPhone(QLatin1String(Investor))->user.value(QStringLiteral("userId")).toString();
        server->world().transaction([&] {
            for (int n = 0; n < count; ++n) {
                if (n % 10 == 9)
                    books.placeTransfer(userId, OrderKind::TopUp, 100000);
                else
                    books.placeFund(userId, QStringLiteral("96000%1").arg(2 + n % 4), OrderKind::Buy, 1000 + n,
                                    PaySource::Card);
            }
        });
        return server;
    }

    // The rows of the world a read of `path` (of the order list's `type`, when one is given) takes in its route's turn
    // after `change` (a "buy", an "hour" on, or nothing), the books having been read before it.
    static qint64 rowsAfter(TurnCounting &server, const QString &path, const QString &type, const QString &change) {
        const WorldSession investor = WorldSession::signIn(server, QLatin1String(Investor));
        WorldSession::Params page{{QStringLiteral("page"), QStringLiteral("1")},
                                  {QStringLiteral("pageSize"), QStringLiteral("20")}};
        if (!type.isEmpty())
            page.insert(QStringLiteral("type"), type);
        investor.result(path, page);
        if (change == QLatin1String("buy")) {
            const auto accounts = std::make_shared<DevAccounts>(server.world());
            DevTrade::TradeBooks(accounts, std::make_shared<ProgrammeOrders>(server.world()))
                .placeFund(investor.userId, QStringLiteral("960003"), OrderKind::Buy, 200000, PaySource::Card);
        } else if (change == QLatin1String("hour")) {
            server.world().advance(Hour);
        }
        const qint64 before = server.rowsInTurns;
        investor.result(path, page);
        return server.rowsInTurns - before;
    }

private Q_SLOTS:
    // Books kept and played on, read after each change, come to the whole ledger read afresh by books that kept
    // nothing: buys from the cash account and the card, a cancel in the second of its buy and one an hour later, a
    // sale, a programme's payment, days ending with their incomes, prices and confirmations, and the clock turned
    // back a day and on again.
    void keptBooksAreTheLedgerReadAfresh() {
        DevServer server(QStringLiteral(":/fixtures"), QString(), Now);
        DevWorld &world = server.world();
        const auto accounts = std::make_shared<DevAccounts>(world);
        const auto plans = std::make_shared<ProgrammeOrders>(world);
        DevTrade::TradeBooks books(accounts, plans);
        DevAccounts::Account &account = *accounts->byPhone(QLatin1String(Investor));
        const QString userId = account.user.value(QStringLiteral("userId")).toString();
        // The first line where the kept books and the afresh ones part, with the other's; nothing when they agree.
        const auto parting = [&] {
            const QStringList kept = figuresOf(books.book(account).state).split(u'\n');
            const QStringList afresh =
                figuresOf(DevTrade::TradeBooks(accounts, plans).book(account).state).split(u'\n');
            for (qsizetype n = 0; n < qMax(kept.size(), afresh.size()); ++n) {
                if (kept.value(n) != afresh.value(n))
                    return QStringLiteral("kept: %1; afresh: %2").arg(kept.value(n), afresh.value(n));
            }
            return QString();
        };

        books.placeTransfer(userId, OrderKind::TopUp, 1000000);
        QCOMPARE(parting(), QString());
        const Order held = books.placeFund(userId, QStringLiteral("960004"), OrderKind::Buy, 300000, PaySource::Cash);
        QCOMPARE(parting(), QString());
        world.advance(Hour);
        const Order cancelled =
            books.placeFund(userId, QStringLiteral("960002"), OrderKind::Buy, 50000, PaySource::Card);
        QCOMPARE(parting(), QString());
        QVERIFY(books.cancel(cancelled));
        QCOMPARE(parting(), QString());
        const Order later = books.placeFund(userId, QStringLiteral("960005"), OrderKind::Buy, 80000, PaySource::Cash);
        QCOMPARE(parting(), QString());
        world.advance(Hour);
        QVERIFY(books.cancel(later));
        QCOMPARE(parting(), QString());
        world.advance(24 * Hour);
        QCOMPARE(parting(), QString());
        const qint64 shares = books.book(account).state.funds.value(held.fundCode).shares;
        QVERIFY(shares > 0);
        books.placeFund(userId, held.fundCode, OrderKind::Sale, shares / 2, PaySource::None);
        const QList<DevTrade::OrderFund> funds{{QStringLiteral("960002"), 60000}, {QStringLiteral("960004"), 40000}};
        books.placeProgramme(userId, OrderKind::Buy, QStringLiteral("3107"), QStringLiteral("programme"),
                             QStringLiteral("9001"), funds, PaySource::Cash);
        QCOMPARE(parting(), QString());
        world.advance(3 * 24 * Hour + 7 * Hour);
        QCOMPARE(parting(), QString());
        world.advance(-24 * Hour);
        QCOMPARE(parting(), QString());
        world.advance(48 * Hour);
        books.placeTransfer(userId, OrderKind::Withdraw, 100000);
        QCOMPARE(parting(), QString());
    }

    // Books kept ahead of a read, by the account's own credential, come to the ledger read afresh, whatever happened
    // after them; another credential keeps none.
    void booksKeptAheadAreTheLedgerReadAfresh_data() {
        QTest::addColumn<QString>("change");
        for (const char *change : {"nothing", "a buy", "a cancel", "an hour", "the clock turned back"})
            QTest::newRow(change) << change;
    }
    void booksKeptAheadAreTheLedgerReadAfresh() {
        QFETCH(QString, change);
        DevServer server(QStringLiteral(":/fixtures"), QString(), Now);
        DevWorld &world = server.world();
        const WorldSession me = WorldSession::signIn(server);
        const auto accounts = std::make_shared<DevAccounts>(world);
        const auto plans = std::make_shared<ProgrammeOrders>(world);
        DevAccounts::Account &account = *accounts->byUserId(me.userId);
        DevTrade::TradeBooks history(accounts, plans);
        history.book(account);
        placeToday(history, me.userId);
        const Order cancelled =
            history.placeFund(me.userId, QStringLiteral("960003"), OrderKind::Buy, 70000, PaySource::Card);

        DevTrade::TradeBooks refused(accounts, plans);
        refused.keepAhead(me.userId, QStringLiteral("0123456789abcdef0123456789abcdef"));
        qint64 before = world.rowsRead();
        refused.book(account);
        const qint64 orders =
            world.text("SELECT count(*) FROM ledger_orders WHERE user_id = ?", {me.userId}).toLongLong();
        QVERIFY(world.rowsRead() - before >= orders);

        DevTrade::TradeBooks books(accounts, plans);
        books.keepAhead(me.userId, me.auth);
        if (change == QLatin1String("a buy"))
            books.placeFund(me.userId, QStringLiteral("960004"), OrderKind::Buy, 90000, PaySource::Cash);
        else if (change == QLatin1String("a cancel"))
            QVERIFY(books.cancel(cancelled));
        else if (change == QLatin1String("an hour"))
            world.advance(Hour);
        else if (change == QLatin1String("the clock turned back"))
            world.advance(-Hour);
        before = world.rowsRead();
        const QString kept = figuresOf(books.book(account).state);
        if (change == QLatin1String("nothing"))
            QVERIFY(world.rowsRead() - before < orders);
        QCOMPARE(kept, figuresOf(DevTrade::TradeBooks(accounts, plans).book(account).state));
    }

    // The first read of an account's books after a start of the server, with the world kept in its file, reads in
    // its route's turn as many rows beside 2,000 orders as beside 30: the history is played before the turn, and
    // every other client waits for none of it.
    void aFirstReadAfterAStartHoldsNoTurnForTheHistory() {
        const auto turnRows = [](int count) {
            QTemporaryDir folder;
            {
                const std::unique_ptr<TurnCounting> before = worldOf(count, folder.path());
                WorldSession::signIn(*before, QLatin1String(Investor))
                    .result(QStringLiteral("userAssets/getUserAssets"));
            }
            TurnCounting server(QStringLiteral(":/fixtures"), folder.path(), Now);
            const WorldSession investor = WorldSession::signIn(server, QLatin1String(Investor));
            server.rowsInTurns = 0;
            const QJsonValue assets = investor.result(QStringLiteral("userAssets/getUserAssets"));
            return assets.isObject() ? server.rowsInTurns : -1;
        };
        const qint64 light = turnRows(30);
        const qint64 heavy = turnRows(2000);
        QVERIFY(light > 0);
        QCOMPARE(heavy, light);
    }

    // An account's whole history is read a piece at a time, each piece a statement of its own, so every other
    // client's statements run between them: the pieces of 2,000 orders of every kind read at most a piece's rows each,
    // the funds of a programme's payment aside, and hand every order of the ledger once, by number.
    void aHistoryIsReadAPieceAtATime() {
        const std::unique_ptr<TurnCounting> server = worldOf(2000);
        DevWorld &world = server->world();
        const auto accounts = std::make_shared<DevAccounts>(world);
        DevTrade::TradeBooks books(accounts, std::make_shared<ProgrammeOrders>(world));
        const QString userId =
            accounts->byPhone(QLatin1String(Investor))->user.value(QStringLiteral("userId")).toString();
        books.placeFund(userId, QStringLiteral("960004"), OrderKind::Sale, 10000, PaySource::None);
        books.placeTransfer(userId, OrderKind::Withdraw, 5000);
        const QList<DevTrade::OrderFund> funds{{QStringLiteral("960002"), 60000}, {QStringLiteral("960004"), 40000}};
        books.placeProgramme(userId, OrderKind::Buy, QStringLiteral("3107"), QStringLiteral("programme"),
                             QStringLiteral("9001"), funds, PaySource::Cash);

        DevTrade::OrderHistory history(world, userId);
        int pieces = 0;
        for (bool more = true; more; ++pieces) {
            const qint64 before = world.rowsRead();
            more = history.readPiece();
            QVERIFY2(world.rowsRead() - before <= DevTrade::OrderHistory::Piece + funds.size(),
                     qPrintable(QStringLiteral("piece %1 read %2 rows").arg(pieces).arg(world.rowsRead() - before)));
        }
        QVERIFY(pieces >= 2000 / DevTrade::OrderHistory::Piece);
        QList<qint64> read;
        for (const Order &order : history.orders())
            read.append(order.seq);
        QList<qint64> ledger;
        for (const QJsonObject &row :
             world.rows("SELECT seq FROM ledger_orders WHERE user_id = ? ORDER BY seq", {userId}))
            ledger.append(row.value(QLatin1String("seq")).toInteger());
        QCOMPARE(read.size(), 2003);
        QCOMPARE(read, ledger);
        QCOMPARE(history.orders().last().funds.size(), funds.size());
    }

    // The reads an account's screens send at once after a start wait for one playing of its books: together they read
    // no more rows of the world than the same reads one after another, which play the books once, where each playing
    // of them reads its whole history of 2,000 orders again.
    void readsAtOnceAfterAStartPlayTheBooksOnce() {
        QTemporaryDir folder;
        {
            const std::unique_ptr<TurnCounting> before = worldOf(2000, folder.path());
            WorldSession::signIn(*before, QLatin1String(Investor)).result(QStringLiteral("userAssets/getUserAssets"));
        }
        const QStringList reads{
            QStringLiteral("userAssets/getUserAssets"), QStringLiteral("userAssets/getUserAssetsCountDetail"),
            QStringLiteral("userAssets/getUserAssetsProfit"), QStringLiteral("userAssets/getBuyOrderFund")};
        const auto rowsRead = [&](bool atOnce) {
            TurnCounting server(QStringLiteral(":/fixtures"), folder.path(), Now);
            const WorldSession investor = WorldSession::signIn(server, QLatin1String(Investor));
            const qint64 before = server.world().rowsRead();
            if (atOnce) {
                std::latch asking(reads.size());
                std::vector<std::thread> screens;
                for (const QString &path : reads) {
                    screens.emplace_back([&, path] {
                        asking.arrive_and_wait();
                        investor.result(path);
                    });
                }
                for (std::thread &screen : screens)
                    screen.join();
            } else {
                for (const QString &path : reads)
                    investor.result(path);
            }
            return server.world().rowsRead() - before;
        };
        const qint64 oneAfterAnother = rowsRead(false);
        const qint64 atOnce = rowsRead(true);
        QVERIFY(oneAfterAnother > 2000);
        QVERIFY2(atOnce < oneAfterAnother + 1000,
                 qPrintable(QStringLiteral("%1 rows at once, %2 one after another").arg(atOnce).arg(oneAfterAnother)));
    }

    // After a buy, and after an hour, each of the account's reads takes as many rows of the world beside 2,000
    // orders as beside 30: what was kept is read on from, not read again; the orders still confirming, all placed
    // today, are read a page at a time.
    void aReadAfterAChangeReadsWhatChanged_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("change");
        const QString orders = QStringLiteral("userAssets/getBuyOrderFund");
        for (const char *path : {"userAssets/getUserAssets", "userAssets/getUserAssetsCountDetail",
                                 "userAssets/getUserAssetsProfit", "userAssets/getBuyOrderFund"}) {
            QTest::addRow("%s after a buy", path) << path << QString() << "buy";
            QTest::addRow("%s an hour on", path) << path << QString() << "hour";
        }
        QTest::newRow("orders confirming after a buy") << orders << "0"
                                                       << "buy";
        QTest::newRow("orders confirming an hour on") << orders << "0"
                                                      << "hour";
    }
    void aReadAfterAChangeReadsWhatChanged() {
        QFETCH(QString, path);
        QFETCH(QString, type);
        QFETCH(QString, change);
        const qint64 light = rowsAfter(*worldOf(30), path, type, change);
        const qint64 heavy = rowsAfter(*worldOf(2000), path, type, change);
        QCOMPARE(heavy, light);
    }

    // The funds' prices are read once while the world's series stand: a read of the books after a buy plays the new
    // order on the prices read before it, and reads no fund's net values again.
    void aBuyReadsNoPricesAgain() {
        const std::unique_ptr<TurnCounting> server = worldOf(30);
        const QString path = QStringLiteral("userAssets/getUserAssets");
        const qint64 atRest = rowsAfter(*server, path, QString(), QStringLiteral("nothing"));
        const qint64 afterBuy = rowsAfter(*server, path, QString(), QStringLiteral("buy"));
        const qint64 nets = server->world().text("SELECT count(*) FROM fund_nets WHERE code = '960003'").toLongLong();
        QVERIFY2(afterBuy - atRest < nets, qPrintable(QStringLiteral("%1 rows, %2 at rest").arg(afterBuy).arg(atRest)));
    }

    // Every filter's pages, one after another, list what the whole books hold of it, newest first, and nothing more:
    // on the day of the orders, when the history's last ones and today's still confirm, a day on, when they have
    // been confirmed, and three days on, when they are long past.
    void orderPagesAreTheBooksOrders_data() {
        QTest::addColumn<OrderSelection>("selection");
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("later");
        for (const qint64 later : {qint64(0), 24 * Hour, 72 * Hour}) {
            const QByteArray when = later == 0 ? "today" : later == 24 * Hour ? "a day on" : "three days on";
            QTest::addRow("all, %s", when.constData()) << OrderSelection::All << "-1" << later;
            QTest::addRow("confirming, %s", when.constData()) << OrderSelection::Confirming << "0" << later;
            QTest::addRow("buys, %s", when.constData()) << OrderSelection::Buys << "1" << later;
            QTest::addRow("sales, %s", when.constData()) << OrderSelection::Sales << "2" << later;
        }
    }
    void orderPagesAreTheBooksOrders() {
        QFETCH(OrderSelection, selection);
        QFETCH(QString, type);
        QFETCH(qint64, later);
        DevServer server(QStringLiteral(":/fixtures"), QString(), Now);
        const WorldSession me = WorldSession::signIn(server);
        const auto accounts = std::make_shared<DevAccounts>(server.world());
        DevTrade::TradeBooks books(accounts, std::make_shared<ProgrammeOrders>(server.world()));
        DevAccounts::Account &account = *accounts->byUserId(me.userId);
        // The history is written out first, so today's orders come after it by number too.
        books.book(account);
        placeToday(books, me.userId);
        server.world().advance(later);
        // Placed orders with nothing after them yet, in every list they belong to.
        books.placeFund(me.userId, QStringLiteral("960003"), OrderKind::Buy, 300000, PaySource::Card);
        books.placeFund(me.userId, QStringLiteral("960004"), OrderKind::Sale, 10000, PaySource::None);

        const DevTrade::Book money = books.book(account);
        QStringList expected;
        for (auto it = money.orders.crbegin(); it != money.orders.crend(); ++it) {
            const bool kept = selection == OrderSelection::Confirming
                                  ? it->stateAt(money.state.at) == DevTrade::OrderState::Confirming
                              : selection == OrderSelection::Buys  ? it->kind == OrderKind::Buy
                              : selection == OrderSelection::Sales ? it->kind == OrderKind::Sale
                                                                   : true;
            if (!it->transfer() && kept)
                expected.append(it->ttyId);
        }
        QVERIFY(expected.size() >= 2);

        QStringList listed;
        for (int page = 1;; ++page) {
            const QJsonArray rows = me.result(QStringLiteral("userAssets/getBuyOrderFund"),
                                              {{QStringLiteral("type"), type},
                                               {QStringLiteral("page"), QString::number(page)},
                                               {QStringLiteral("pageSize"), QStringLiteral("3")}})
                                        .toArray();
            for (const QJsonValue &row : rows)
                listed.append(WorldReading::field(row, "ttyId"));
            if (rows.size() < 3)
                break;
        }
        QCOMPARE(listed, expected);
    }
};

ORBELUNE_TEST_MAIN(tst_LedgerReads)
#include "tst_ledgerreads.moc"
