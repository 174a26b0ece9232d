#include "core/net/Config.h"
#include "core/net/ServerChoice.h"
#include "tests/support/TestSetup.h"

// The one setting that says which server the program talks to: a work mode by name or number, or a development
// world's two addresses; anything else names no server.
class tst_ServerChoice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aSettingNamesItsServer_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("workModel");
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("site");
        QTest::newRow("the default") << ServerChoice::DefaultSetting << 0 << false << "127.0.0.1:8094"
                                     << "http://127.0.0.1:8081";
        QTest::newRow("production") << "production" << 1 << true << "api.orbelune.cn"
                                    << "https://m.orbelune.cn";
        QTest::newRow("pre-release by number") << " 2 " << 2 << true << "pre-api.orbelune.cn"
                                               << "https://pre-m.orbelune.cn";
        QTest::newRow("a world on other ports")
            << "http://127.0.0.1:41001  http://127.0.0.1:41002/" << 0 << false << "127.0.0.1:41001"
            << "http://127.0.0.1:41002";
        QTest::newRow("a world behind TLS with a site path")
            << "https://world.example:8443 https://world.example/mobile" << 0 << true << "world.example:8443"
            << "https://world.example/mobile";
    }

    void aSettingNamesItsServer() {
        QFETCH(QString, setting);
        const std::optional<ServerChoice> server = ServerChoice::named(setting);
        QVERIFY(server);
        QTEST(server->workModel, "workModel");
        QTEST(server->isSSL, "ssl");
        QTEST(server->hostName, "host");
        QTEST(server->webBasePath, "site");
    }

    void anythingElseNamesNoServer_data() {
        QTest::addColumn<QString>("setting");
        QTest::newRow("empty") << "";
        QTest::newRow("an unknown mode") << "3";
        QTest::newRow("a mode in capitals") << "Production";
        QTest::newRow("one address") << "http://127.0.0.1:8094";
        QTest::newRow("three addresses") << "http://a:1 http://a:2 http://a:3";
        QTest::newRow("another scheme") << "ftp://127.0.0.1:8094 http://127.0.0.1:8081";
        QTest::newRow("a password in the address") << "http://user:secret@127.0.0.1:8094 http://127.0.0.1:8081";
        QTest::newRow("an API address with a path") << "http://127.0.0.1:8094/api http://127.0.0.1:8081";
        QTest::newRow("a site address with a query") << "http://127.0.0.1:8094 http://127.0.0.1:8081/?a=1";
        QTest::newRow("no host") << "http://:8094 http://127.0.0.1:8081";
    }

    void anythingElseNamesNoServer() {
        QFETCH(QString, setting);
        QVERIFY(!ServerChoice::named(setting));
    }

    void aSettingIsShownWithoutItsSecrets_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a mode") << "production"
                                << "production";
        QTest::newRow("two addresses") << "http://127.0.0.1:1 http://127.0.0.1:2"
                                       << "http://127.0.0.1:1 http://127.0.0.1:2";
        QTest::newRow("a password in each address") << "http://me:pw@127.0.0.1:1 https://me:pw@m.example/a"
                                                    << "http://127.0.0.1:1 https://m.example/a";
        QTest::newRow("an @ in the password") << "http://me:p@ss@127.0.0.1:1 x"
                                              << "http://127.0.0.1:1 x";
        QTest::newRow("no scheme") << "me:pw@127.0.0.1:1"
                                   << "127.0.0.1:1";
        QTest::newRow("an @ in a path") << "http://127.0.0.1:1/a@b"
                                        << "http://127.0.0.1:1/a@b";
    }

    // What the program prints or shows of a setting it refuses never repeats a password in it.
    void aSettingIsShownWithoutItsSecrets() {
        QFETCH(QString, setting);
        QTEST(ServerChoice::withoutSecrets(setting), "shown");
    }
};

ORBELUNE_TEST_MAIN(tst_ServerChoice)
#include "tst_serverchoice.moc"
