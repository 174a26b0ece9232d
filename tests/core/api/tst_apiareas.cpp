#include "core/api/AssetsApi.h"
#include "core/api/CommunityApi.h"
#include "core/api/ProgrammeApi.h"
#include "core/api/SimulationApi.h"
#include "core/api/TradingApi.h"
#include "core/session/User.h"
#include "tests/support/TestSetup.h"

Q_DECLARE_METATYPE(NetRequest)

// The area calls carry the session's pair as it is when the call is built, and each money call is a POST, so the
// request road sends it once.
class tst_ApiAreas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { signIn(QStringLiteral("7"), QStringLiteral("a")); }

    void aPrivateCallCarriesTheCurrentUsersPair() {
        QCOMPARE(AssetsApi::fundDetail(QStringLiteral("960004")).params,
                 (QVariantMap{{"userId", "7"}, {"userAuthStr", "a"}, {"fundCode", "960004"}}));
        signIn(QStringLiteral("8"), QStringLiteral("b"));
        QCOMPARE(AssetsApi::fundDetail(QStringLiteral("960004")).params,
                 (QVariantMap{{"userId", "8"}, {"userAuthStr", "b"}, {"fundCode", "960004"}}));
    }

    void anotherUsersItemCarriesTheViewersAuthString() {
        QCOMPARE(SimulationApi::index(QStringLiteral("9")).params,
                 (QVariantMap{{"userId", "9"}, {"userAuthStr", "a"}}));
    }

    void theRiskLevelCarriesThePairOnlyWhenSignedIn() {
        QCOMPARE(AssetsApi::riskLevel().params, (QVariantMap{{"userId", "7"}, {"userAuthStr", "a"}}));
        signIn(QString(), QString());
        QVERIFY(AssetsApi::riskLevel().params.isEmpty());
    }

    void aQuestionNamesItsAddresseeOnlyWhenGivenOne() {
        QVERIFY(!CommunityApi::question(std::nullopt, QStringLiteral("q")).params.contains("auserId"));
        QCOMPARE(CommunityApi::question(QString(), QStringLiteral("q")).params.value("auserId"), QVariant(QString()));
    }

    void moneyCallsArePosts_data() {
        QTest::addColumn<NetRequest>("request");
        const QString code = QStringLiteral("960004");
        const QString password = QStringLiteral("135790");
        QTest::newRow("buy") << TradingApi::buy(code, "1000.00", "1", password);
        QTest::newRow("sale") << TradingApi::sale(code, "10.00", password);
        QTest::newRow("pay a programme") << TradingApi::payProgramme("12", QString(), "1", password);
        QTest::newRow("redeem an order") << TradingApi::redeemOrder("12", password);
        QTest::newRow("redeem an order's fund") << TradingApi::redeemOrderFund("12", code, "3", "10.00");
        QTest::newRow("cancel") << TradingApi::cancel("1", "t1", password);
        QTest::newRow("cancel a programme's") << TradingApi::cancel("12", "1", "t1", password);
        QTest::newRow("top up") << TradingApi::recharge("100.00", password);
        QTest::newRow("withdraw") << TradingApi::withdraw("100.00", password);
        QTest::newRow("buy a programme") << ProgrammeApi::buy("5", "1000.00");
        QTest::newRow("follow a plan") << ProgrammeApi::buyFundGroup("9", "1000.00", "1", password);
        QTest::newRow("simulated buy") << SimulationApi::buy(code, "1000.00");
        QTest::newRow("simulated sale") << SimulationApi::sale(code, "10.00");
    }

    void moneyCallsArePosts() {
        QFETCH(NetRequest, request);
        QCOMPARE(request.method, QStringLiteral("POST"));
        QCOMPARE(request.params.value("userId"), QVariant("7"));
    }

private:
    static void signIn(const QString &userId, const QString &authStr) {
        User *user = User::shareInstance();
        user->userId = userId;
        user->userAuthStr = authStr;
    }
};

ORBELUNE_TEST_MAIN(tst_ApiAreas)
#include "tst_apiareas.moc"
