#include "devserver/app/DevServer.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/ManyAccounts.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

using WorldReading::field;
using WorldReading::shanghai;

// The accounts stay in the world, found by its indexes: a sign-in, a signed-in read and a reply that reads no account
// cost the world as many steps among ten accounts as among ten thousand, and a server taking up a world of ten
// thousand reads no more of them than one of ten.
class tst_WorldAccounts : public QObject {
    Q_OBJECT

    static inline const qint64 Now = shanghai("2026-12-14 10:00");

    struct Cost {
        qint64 rows;
        qint64 steps;
        friend bool operator==(const Cost &a, const Cost &b) { return a.rows == b.rows && a.steps == b.steps; }
    };

    static Cost costOf(const DevWorld &world, const std::function<void()> &work) {
        const qint64 rows = world.rowsRead();
        const qint64 steps = world.stepsRun();
        work();
        return {world.rowsRead() - rows, world.stepsRun() - steps};
    }

    // What a sign-in, the account's profile and the app's version cost, asked twice: the first time sets up what
    // the account is read from.
    static QList<Cost> requestsAmong(int accounts) {
        QTemporaryDir folder;
        const std::unique_ptr<DevServer> server = serverAmongAccounts(folder.path(), Now, accounts - 2);
        QList<Cost> costs;
        for (int round = 0; round < 2; ++round) {
            std::unique_ptr<WorldSession> me;
            costs.append(
                costOf(server->world(), [&] { me = std::make_unique<WorldSession>(WorldSession::signIn(*server)); }));
            costs.append(costOf(server->world(), [&] {
                QCOMPARE(field(me->result(QStringLiteral("account/userInfo")), "user_mobile"),
                         QStringLiteral("13800138000"));
            }));
            costs.append(costOf(server->world(), [&] {
                QVERIFY(
                    !WorldSession::resultOf(*server, QStringLiteral("GET"), QStringLiteral("version/getVersion"), {})
                         .isUndefined());
            }));
        }
        // Another of the accounts signs in, found by its number as the first is.
        costs.append(costOf(server->world(), [&] { WorldSession::signIn(*server, addedAccountsPhone(accounts - 3)); }));
        return costs;
    }

    static qint64 rowsTakingUp(int accounts) {
        QTemporaryDir folder;
        const std::unique_ptr<DevServer> server = serverAmongAccounts(folder.path(), Now, accounts - 2);
        return costOf(server->world(), [&] { DevAccounts taken(server->world()); }).rows;
    }

private Q_SLOTS:
    void aRequestCostsTheSameAmongFewAccountsAsAmongMany() {
        const QList<Cost> few = requestsAmong(10);
        const QList<Cost> many = requestsAmong(10000);
        QCOMPARE(many.size(), few.size());
        for (qsizetype n = 0; n < few.size(); ++n) {
            QVERIFY2(many.at(n) == few.at(n), qPrintable(QStringLiteral("request %1: %2 rows in %3 steps, %4 in %5")
                                                             .arg(n)
                                                             .arg(many.at(n).rows)
                                                             .arg(many.at(n).steps)
                                                             .arg(few.at(n).rows)
                                                             .arg(few.at(n).steps)));
        }
    }

    void takingUpAWorldReadsNoAccountOfIt() { QCOMPARE(rowsTakingUp(10000), rowsTakingUp(10)); }
};

ORBELUNE_TEST_MAIN(tst_WorldAccounts)
#include "tst_worldaccounts.moc"
