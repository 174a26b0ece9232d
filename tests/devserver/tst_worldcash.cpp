/*
 * Signs in to a freshly built DevServer with its clock set by hand, moves money through the same
 * requests an app would send, and reads the cash account back. Two readings are set against each
 * other: the balance from one request and the signed sum of the records from another. One test
 * isolates a single movement by taking a snapshot just before it and looking at what is new
 * afterwards; the other keeps one account going through several movements and days, and compares
 * the totals as it goes. Time passes only through setNow, so payouts and income fall due exactly
 * where a test moves the clock.
 */
#include "devserver/app/DevServer.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

#include <cmath>

using WorldReading::cents;
using WorldReading::field;
using WorldReading::shanghai;

// The cash account's records are its movements: whatever moves its money, a payment, a follow-buy, a refund, a
// sale's money, a transfer or a day's income, is one record of it, and the records add up to the balance.
class tst_WorldCash : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;
    using Session = WorldSession;

    // Asks the server afresh on each call, so two calls around an action give what it moved. The
    // amount is held as an integer, which lets the tests compare for exact equality.
    static qint64 balance(const Session &me) {
        return cents(me.result(QStringLiteral("money/GetWithdrawData")), "amount");
    }

    // Every record of the three types, by id, each with its type.
    static QMap<QString, QJsonObject> records(const Session &me) {
        // Ids have to be unique across the three types: a repeated one would replace the earlier
        // record here, and the sum would come out short of the balance. Each type is read with one
        // request for page 1 of 1000.
        QMap<QString, QJsonObject> all;
        for (int type = 1; type <= 3; ++type) {
            for (const QJsonValue &value : me.result(QStringLiteral("userassets/GetBbLog"),
                                                     {{QStringLiteral("type"), QString::number(type)},
                                                      {QStringLiteral("page"), QStringLiteral("1")},
                                                      {QStringLiteral("pageSize"), QStringLiteral("1000")}})
                                               .toArray()) {
                QJsonObject record = value.toObject();
                // The type is taken from the list that was asked for and stored as a number. It
                // must stay one, since sum() reads it with toInt(), which gives 0 for a JSON
                // string and would turn money out into money in.
                record.insert(QStringLiteral("type"), type);
                all.insert(field(record, "recordId"), record);
            }
        }
        return all;
    }

    // What the records move: money in and income less money out.
    static qint64 sum(const QList<QJsonObject> &records) {
        // Amounts carry no sign of their own, so the type decides: type 2 is subtracted, types 1
        // and 3 are added. A top-up of 600.00 (type 1) and a withdraw of 600.00 (type 2) give
        // 60000 - 60000 = 0 cents.
        qint64 total = 0;
        for (const QJsonObject &record : records)
            total +=
                record.value(QLatin1String("type")).toInt() == 2 ? -cents(record, "amount") : cents(record, "amount");
        return total;
    }

    // Takes the map by value, so a braced list can be passed straight in and comes back with the
    // password added. Top-ups and withdraws don't go through here, because they send it under
    // another key, `pwd`.
    static Params withPassword(Params params) {
        params.insert(QStringLiteral("password"), QStringLiteral("135790"));
        return params;
    }

    // A new order of programme 3107, paid by `payType`.
    static QString payProgramme(const Session &me, const QString &payType) {
        // Ordering and paying are two requests, and the id from the first is what the second pays
        // for. An empty result means the payment was not confirmed, which is what callers test
        // for.
        const QString order = field(me.posted(QStringLiteral("programme/userBuyProgramme"),
                                              {{QStringLiteral("programmeId"), QStringLiteral("3107")},
                                               {QStringLiteral("buyPrice"), "1000.00"}}),
                                    "programmeOrderId");
        const QString paid =
            me.post(QStringLiteral("programme/payProgrammeFund"),
                    withPassword({{QStringLiteral("orderId"), order}, {QStringLiteral("payType"), payType}}));
        return paid == QStringLiteral("100 支付成功") ? order : QString();
    }

    // Returns the id that a later cancel has to name. Here payType 1 is what makes the cash
    // account pay.
    static QString buyFromCash(const Session &me) {
        return field(me.posted(QStringLiteral("fundInfo/userBuyFund"),
                               withPassword({{QStringLiteral("fundCode"), QStringLiteral("960005")},
                                             {QStringLiteral("price"), QStringLiteral("1000.00")},
                                             {QStringLiteral("payType"), QStringLiteral("1")}})),
                     "third_part_order_id");
    }

    // Does what the row names on a Monday morning, moving the clock where it must, and calls `mark` just before the
    // movement itself.
    static void act(DevServer &server, const Session &me, const QString &action, const std::function<void()> &mark) {
        // Each branch must call `mark` after its preparations and before the step under test.
        // Called too early, it would let the preparations' records count as new; called too late,
        // the movement would already be in the snapshot and nothing new would be found.
        DevWorld &world = server.world();
        if (action == QLatin1String("buy")) {
            mark();
            QVERIFY(!buyFromCash(me).isEmpty());
        } else if (action == QLatin1String("follow")) {
            mark();
            QVERIFY(!field(me.posted(QStringLiteral("fundinfo/buyFundGroup"),
                                     withPassword({{QStringLiteral("vuserId"), QStringLiteral("2001")},
                                                   {QStringLiteral("price"), QStringLiteral("1000.00")},
                                                   {QStringLiteral("payType"), QStringLiteral("1")}})),
                           "orderFunds")
                         .isEmpty());
        } else if (action == QLatin1String("programme")) {
            mark();
            QVERIFY(!payProgramme(me, QStringLiteral("1")).isEmpty());
        } else if (action == QLatin1String("cancel")) {
            // The buy comes before the mark, so its own record is already known and only the money
            // coming back counts as new.
            const QString ttyId = buyFromCash(me);
            mark();
            QCOMPARE(me.post(QStringLiteral("userAssets/cancel"),
                             withPassword({{QStringLiteral("amountType"), QStringLiteral("1")},
                                           {QStringLiteral("third_part_order_id"), ttyId}})),
                     QString("100 撤销成功"));
        } else if (action == QLatin1String("sell")) {
            // Asking for the sale pays nothing yet: the money arrives when the clock reaches 09:30
            // the next day. Marking at 09:29 leaves one minute in between, so whatever else fell
            // due since Monday is already in the snapshot.
            QCOMPARE(me.post(QStringLiteral("fundInfo/redemptionFund"),
                             withPassword({{QStringLiteral("fundCode"), QStringLiteral("960004")},
                                           {QStringLiteral("share"), QStringLiteral("100.00")}})),
                     QString("100 赎回申请已提交"));
            world.setNow(shanghai("2026-12-15 09:29"));
            mark();
            world.setNow(shanghai("2026-12-15 09:30"));
        } else if (action == QLatin1String("programmeSale")) {
            // The programme has to be owned before it can be sold, so this takes three days: paid
            // on the 14th, sale requested on the 15th, money in at 09:30 on the 16th. The purchase
            // lies before the mark, so how it was paid does not matter to the result.
            const QString order = payProgramme(me, QStringLiteral("2"));
            world.setNow(shanghai("2026-12-15 10:00"));
            QCOMPARE(me.post(QStringLiteral("userAssets/postRedemptionOrderFund"),
                             withPassword({{QStringLiteral("orderId"), order}})),
                     QString("100 赎回申请已提交"));
            world.setNow(shanghai("2026-12-16 09:29"));
            mark();
            world.setNow(shanghai("2026-12-16 09:30"));
        } else if (action == QLatin1String("topUp") || action == QLatin1String("withdraw")) {
            // The two directions differ only in path and in the name of the amount field. Only the
            // leading code of the reply is compared, not its message.
            const bool in = action == QLatin1String("topUp");
            mark();
            QCOMPARE(me.post(in ? QStringLiteral("money/ReCharge") : QStringLiteral("money/Withdraw"),
                             {{QStringLiteral("pwd"), QStringLiteral("135790")},
                              {in ? QStringLiteral("reChargeMoney") : QStringLiteral("withdrawMoney"), "600.00"}})
                         .left(3),
                     QString("100"));
        } else {
            // Any action without a branch of its own ends here, which is how "income" is produced:
            // a day passes and nothing is asked for. A new row in the table therefore needs its
            // own branch, or it will only test a day going by.
            mark();
            world.setNow(shanghai("2026-12-15 10:00"));
        }
    }

private Q_SLOTS:
    // Each kind of movement is one new record, of its list, kind and name for what moved the money, which opens on
    // its own; the money it moved is what the records say. A withdraw is on its way to the card until it settles.
    void everyMovementIsARecord_data() {
        // `type` is the list the record must appear in, `kind` its amount_type, and `name` is what
        // the test finds it by. A cancel and a sale share type 1 and kind 4, so only the name
        // tells them apart.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("a fund bought from cash") << "buy" << 2 << 1 << "购买澄岚医疗创新混合";
        QTest::newRow("a follow-buy paid from cash") << "follow" << 2 << 1 << "购买岚山观澜的组合";
        QTest::newRow("a programme paid from cash") << "programme" << 2 << 1 << "购买澄岚稳健配置组合";
        QTest::newRow("a buy from cash cancelled") << "cancel" << 1 << 4 << "撤销购买澄岚医疗创新混合";
        QTest::newRow("a fund's sale paid out") << "sell" << 1 << 4 << "赎回澄岚新兴动力股票";
        QTest::newRow("a programme's sale paid out") << "programmeSale" << 1 << 4 << "赎回澄岚稳健配置组合";
        QTest::newRow("a top-up") << "topUp" << 1 << 2 << "银行卡转入";
        QTest::newRow("a withdraw") << "withdraw" << 2 << 5 << "转出到银行卡";
        QTest::newRow("a day's income") << "income" << 3 << 3 << "每日结息";
    }
    void everyMovementIsARecord() {
        QFETCH(QString, action);
        QFETCH(int, type);
        QFETCH(int, kind);
        QFETCH(QString, name);
        DevServer server;
        server.startOver(shanghai("2026-12-14 10:00"));
        const Session me = Session::signIn(server);
        qint64 before = 0;
        QMap<QString, QJsonObject> known;
        // act() calls this back at the right moment. Both readings are taken with the clock
        // standing still, so they describe the same state.
        act(server, me, action, [&] {
            before = balance(me);
            known = records(me);
        });
        QList<QJsonObject> added;
        for (const QJsonObject &record : records(me)) {
            if (!known.contains(field(record, "recordId")))
                added.append(record);
        }
        // All new records are summed, not just the named one, so a movement that leaves several,
        // or a day that brings something else as well, must still explain the whole change. For a
        // top-up of 600.00 both sides are 60000.
        QCOMPARE(sum(added), balance(me) - before);
        const auto named = std::find_if(added.cbegin(), added.cend(), [&name](const QJsonObject &record) {
            return field(record, "amount_name") == name;
        });
        // Ends the test when no record has the name, which keeps the lines below from
        // dereferencing the end iterator.
        QVERIFY2(named != added.cend(), qPrintable(name));
        QCOMPARE(named->value(QLatin1String("type")).toInt(), type);
        QCOMPARE(field(*named, "amount_type"), QString::number(kind));
        QVERIFY(cents(*named, "amount") > 0);
        QJsonObject opened = me.result(QStringLiteral("userassets/recordInfo"),
                                       {{QStringLiteral("recordId"), field(*named, "recordId")}})
                                 .toObject();
        // records() added the type to its copy, so the opened record gets the same number before
        // the two are compared whole. Every other field must then match as the server sent it.
        opened.insert(QStringLiteral("type"), type);
        QCOMPARE(opened, *named);
    }

    // Over a week in which every kind of movement happened, the seeded history's included, the records add up to the
    // balance at every step, and the follow-buy's record is what the cash fell by.
    void recordsAddUpToTheBalance() {
        DevServer server;
        server.startOver(shanghai("2026-12-14 10:00"));
        const Session me = Session::signIn(server);
        const auto holds = [&me] {
            const QMap<QString, QJsonObject> all = records(me);
            return sum(all.values()) == balance(me);
        };
        // Checked before anything is done, so a mismatch in the seeded history shows up here and
        // is not blamed on a later step.
        QVERIFY(holds());
        const QString cancelled = buyFromCash(me);
        QVERIFY(holds());
        const qint64 beforeFollow = balance(me);
        const QString follow = field(me.posted(QStringLiteral("fundinfo/buyFundGroup"),
                                               withPassword({{QStringLiteral("vuserId"), QStringLiteral("2001")},
                                                             {QStringLiteral("price"), QStringLiteral("1466.60")},
                                                             {QStringLiteral("payType"), QStringLiteral("1")}})),
                                     "orderFunds");
        // A follow-buy's record id is its order id with an F in front. Its amount is held to the
        // actual fall in the balance, not to the 1466.60 that was asked for.
        const QJsonObject followed = records(me).value(QStringLiteral("F") + follow);
        QCOMPARE(cents(followed, "amount"), beforeFollow - balance(me));
        QVERIFY(holds());
        QVERIFY(!payProgramme(me, QStringLiteral("1")).isEmpty());
        // Cancels the very first buy, after other movements have come between, so the refund is
        // not simply the latest record undone.
        QCOMPARE(me.post(QStringLiteral("userAssets/cancel"),
                         withPassword({{QStringLiteral("amountType"), QStringLiteral("1")},
                                       {QStringLiteral("third_part_order_id"), cancelled}})),
                 QString("100 撤销成功"));
        QCOMPARE(me.post(QStringLiteral("fundInfo/redemptionFund"),
                         withPassword({{QStringLiteral("fundCode"), QStringLiteral("960004")},
                                       {QStringLiteral("share"), QStringLiteral("100.00")}})),
                 QString("100 赎回申请已提交"));
        QVERIFY(holds());
        // The clock only goes forward. The first moment is when the sale above pays out, as in the
        // "sell" action; the later ones cross further days and a weekend, with the sum checked
        // after each jump.
        for (const char *moment : {"2026-12-15 09:30", "2026-12-16 10:00", "2026-12-19 10:00", "2026-12-21 10:00"}) {
            server.world().setNow(shanghai(moment));
            QVERIFY2(holds(), moment);
        }
    }
};

// The class is declared in a source file and uses Q_OBJECT, so its moc output has to be included
// here, after the class.
ORBELUNE_TEST_MAIN(tst_WorldCash)
#include "tst_worldcash.moc"
