#include "devserver/app/DevServer.h"
#include "devserver/ledger/ProgrammeOrders.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QJsonArray>

#include <memory>

Q_DECLARE_METATYPE(DevTrade::OrderSelection)

namespace {

// Monday 14 December 2026, 10:00 in Shanghai.
constexpr qint64 Now = 1797213600;
constexpr qint64 Hour = 3600;

} // namespace

// An account's reads as its books grow: the order list's pages are the books' own orders, page after page, for each
// filter.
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

private Q_SLOTS:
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
