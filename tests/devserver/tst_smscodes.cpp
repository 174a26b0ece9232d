#include "devserver/app/DevServer.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/SmsCodes.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldSession.h"

#include <QJsonObject>

// An SMS code is good once and for a while: it expires by the world's clock, a new one replaces the one before, and
// the codes kept for numbers that never use theirs stay bounded, however many numbers ask.
class tst_SmsCodes : public QObject {
    Q_OBJECT

    static constexpr qint64 Now = 1797296400;

    static QString phone(int n) { return QStringLiteral("139%1").arg(n, 8, 10, QLatin1Char('0')); }

private Q_SLOTS:
    // Through the routes: a sign-up with the code sent takes it within its life, and not once the life has passed.
    void aSignUpTakesACodeWithinItsLife_data() {
        QTest::addColumn<qint64>("after");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("at once") << qint64(0) << "100";
        QTest::newRow("at the end of its life") << SmsCodes::Life - 1 << "100";
        QTest::newRow("once its life has passed") << SmsCodes::Life << "102";
    }

    void aSignUpTakesACodeWithinItsLife() {
        QFETCH(qint64, after);
        QFETCH(QString, outcome);
        DevServer server;
        server.startOver(Now);
        const auto post = [&server](const char *path, const WorldSession::Params &params) {
            return QJsonDocument::fromJson(
                       server.answer({QStringLiteral("POST"), QLatin1String(path), params, {}}).body)
                .object()
                .value(QLatin1String("code"))
                .toString();
        };
        QCOMPARE(post("account/GetCodeForRegister", {{"user_mobile", "13912345678"}}), QString("100"));
        server.world().advance(after);
        QCOMPARE(post("account/register",
                      {{"user_mobile", "13912345678"}, {"code", DevAccounts::DevelopmentSmsCode}, {"pwd", "abc12345"}}),
                 outcome);
    }

    void aCodeIsGoodOnceAndANewOneReplacesTheOld() {
        SmsCodes codes;
        codes.sent(phone(1), Now);
        codes.sent(phone(1), Now + SmsCodes::Life - 1);
        QVERIFY(codes.take(phone(1), Now + SmsCodes::Life));
        QVERIFY(!codes.take(phone(1), Now + SmsCodes::Life));
        QVERIFY(!codes.take(phone(2), Now));
        QCOMPARE(codes.kept(), 0);
    }

    // Codes nobody used are forgotten as the clock passes them, and past the most kept the oldest goes first.
    void whatIsKeptStaysBounded() {
        SmsCodes codes;
        for (int n = 0; n < 1000; ++n)
            codes.sent(phone(n), Now);
        QCOMPARE(codes.kept(), 1000);
        codes.sent(phone(1000), Now + SmsCodes::Life);
        QCOMPARE(codes.kept(), 1);

        for (int n = 0; n < SmsCodes::MostKept + 500; ++n)
            codes.sent(phone(n), Now + SmsCodes::Life + 1);
        QCOMPARE(codes.kept(), SmsCodes::MostKept);
        QVERIFY(!codes.take(phone(499), Now + SmsCodes::Life + 1));
        QVERIFY(codes.take(phone(500), Now + SmsCodes::Life + 1));
        QVERIFY(codes.take(phone(SmsCodes::MostKept + 499), Now + SmsCodes::Life + 1));
    }
};

ORBELUNE_TEST_MAIN(tst_SmsCodes)
#include "tst_smscodes.moc"
