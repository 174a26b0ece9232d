/*
 * Posts a table of order, payment and transfer calls through DataCenter to a local server, then
 * checks the code delivered and how many requests arrived. The shared Config is pointed at that
 * server once, before the first row, and the connection cache is cleared before each row. One
 * server serves the whole run, so its request count keeps growing and a row can judge only the
 * difference it made.
 */
#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "platform/HttpClient.h"
#include "platform/NotificationCenter.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSetup.h"

// A money request reaches the server once per tap: when the server takes it and closes the connection before
// answering, the HTTP layer does not send it again, and the screen hears that the outcome is unknown.
class tst_MoneyRequests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        Config::setLaunchWorkModel(Config::Development);
        Config *config = Config::shareInstance();
        config->setWorkModel(Config::Development);
        config->setIsSSL(false);
        config->setHostName(m_server.url(QString()).authority());
        m_server.dropAfterBody();
    }

    // Each flow meets the HTTP layer as a fresh app does, with its full allowance of resends.
    void init() { HttpClient::shared()->manager()->clearConnectionCache(); }

    void sentOnceWhenTheConnectionDropsAfterTheBody_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariantMap>("params");
        const QVariantMap order{{"userId", "7"}, {"userAuthStr", "a"}, {"password", "135790"}};
        // Works on a copy, so no row's fields leak into the next. A key already in the order would
        // be replaced by the row's value; "buy" adds three new ones and sends six.
        const auto with = [&](const QVariantMap &more) {
            QVariantMap params = order;
            params.insert(more);
            return params;
        };
        QTest::newRow("buy") << "fundInfo/userBuyFund"
                             << with({{"price", "1000.00"}, {"fundCode", "960004"}, {"payType", "1"}});
        QTest::newRow("pay a programme's fund")
            << "programme/payProgrammeFund" << with({{"orderId", "12"}, {"fundCode", "960004"}});
        QTest::newRow("redeem, or pay a sale")
            << "fundInfo/redemptionFund" << with({{"fundCode", "960004"}, {"share", "100.00"}});
        QTest::newRow("pay a programme's sale") << "userAssets/postRedemptionOrderFund" << with({{"orderId", "12"}});
        QTest::newRow("pay a cancel") << "userAssets/cancel" << with({{"ttyId", "TT9"}});
        QTest::newRow("top-up") << "money/ReCharge" << with({{"money", "500.00"}});
        QTest::newRow("withdraw") << "money/Withdraw" << with({{"withdrawMoney", "500.00"}});
        QTest::newRow("simulated buy") << "simulation/userBuyFund" << with({{"price", "1000"}, {"fundCode", "960004"}});
        QTest::newRow("simulated sale") << "simulation/redemptionFund" << with({{"fundCode", "960004"}});
        QTest::newRow("programme order") << "/programme/userBuyProgramme" << with({{"price", "5000"}});
        QTest::newRow("follow-buy order") << "/fundinfo/buyFundGroup" << with({{"price", "5000"}});
    }

    void sentOnceWhenTheConnectionDropsAfterTheBody() {
        QFETCH(QString, path);
        QFETCH(QVariantMap, params);
        const int requestsBefore = m_server.requestCount();
        // A plain QObject is enough as the sender: the observer below listens under its class
        // name, "QObject", and must be registered before the task is sent.
        QObject screen;
        QStringList codes;
        NotificationCenter::defaultCenter()->addObserver(
            &screen, QStringLiteral("QObject"),
            [&](const Notification &n) { codes << qobject_cast<NetTask *>(n.object)->code; });
        DataCenter::datacenter()->requestServer(NetTask::construct(&screen, QStringLiteral("POST"), path, QString(),
                                                                   params, QString(), QStringLiteral("vc"), QString()));
        // Runs the event loop until the delivery arrives; on a timeout the test returns here, so
        // first() below never meets an empty list.
        QTRY_COMPARE(codes.size(), 1);
        QCOMPARE(codes.first(), QStringLiteral("-800"));
        // Read after the delivery, so a resend made before it counts too: starting from 3, one
        // send gives 4, and a resend would give 5 and fail.
        QCOMPARE(m_server.requestCount() - requestsBefore, 1);
    }

private:
    LoopbackServer m_server;
};

ORBELUNE_TEST_MAIN(tst_MoneyRequests)
#include "tst_moneyrequests.moc"
