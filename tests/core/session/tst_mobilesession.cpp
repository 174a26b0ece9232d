/*
 * Takes the shared session and its user through a first start, a save, a restart, a failed restore
 * and a clearing. Both objects are shared instances, so what one slot leaves in them is still
 * there for the next. Qt Test runs slots in the order they are declared, so the first-launch slot
 * has to stay on top, before other slots fill the fields. Data goes from the user's fields through
 * save() into the settings under MobileSession::ArchiveKey, and comes back from those bytes
 * through unarchive().
 */
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "platform/UserDefaults.h"
#include "tests/support/TestSetup.h"

#include <QFile>

class tst_MobileSession : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstLaunchIsSignedOutWithEmptyUser() {
        MobileSession *session = MobileSession::shareInstance();
        QVERIFY(!session->isLogin());
        QCOMPARE(session->user(), User::shareInstance());
        const QVariantMap values = session->user()->encode();
        QCOMPARE(values.value("score").toString(), QStringLiteral("0"));
        // The score is the one encoded field that starts as "0"; the loop names the offending key
        // if another starts with text.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (it.key() != QLatin1String("score"))
                QVERIFY2(it.value().toString().isEmpty(), qPrintable(it.key()));
        }
    }

    void archiveSurvivesARestart() {
        MobileSession *session = MobileSession::shareInstance();
        User *user = session->user();
        user->userId = "10086";
        user->userAuthStr = "auth-token";
        user->nick = "小明";
        user->passwod = "typed password";
        session->setIsLogin(true);
        session->setAuthTime(42);
        session->save();

        const QByteArray stored = Utils::getNSDataForKey(MobileSession::ArchiveKey);
        QVERIFY(!stored.contains("typed password"));
        QVERIFY(!stored.isEmpty());

        // A restart: the profile is emptied, then the stored archive is read back into the same instances.
        session->setIsLogin(false);
        // With the flag and the user id emptied, the checks after unarchive() can pass only on
        // values that came out of the stored bytes.
        user->clear();
        user->userId.clear();
        QVERIFY(session->unarchive(stored));
        QVERIFY(session->isLogin());
        // Read through User::shareInstance() to show that the restored values reach the shared
        // user and not a separate copy.
        QCOMPARE(User::shareInstance()->userId, QStringLiteral("10086"));
        QCOMPARE(User::shareInstance()->userAuthStr, QStringLiteral("auth-token"));
        QCOMPARE(User::shareInstance()->nick, QStringLiteral("小明"));
        QVERIFY(User::shareInstance()->passwod.isEmpty());
    }

    void archiveFileIsReadableByTheUserAlone() {
        // Saving first makes sure there is a settings file whose permissions can be read.
        MobileSession::shareInstance()->save();
        const auto permissions = QFile::permissions(UserDefaults::standardUserDefaults()->fileName());
        QVERIFY(permissions & QFile::ReadOwner);
        // The two bits are masked together, so either one being set fails the check.
        QVERIFY(!(permissions & (QFile::ReadGroup | QFile::ReadOther)));
    }

    void unreadableArchiveLeavesSessionAlone_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("not an archive at all");
        // Nine bytes hold the four of the magic number, the four of the entry count and one of the
        // first key's length, so the header looks right and the cut falls inside the first entry.
        QTest::newRow("truncated") << MobileSession::shareInstance()->archive().left(9);
    }

    void unreadableArchiveLeavesSessionAlone() {
        QFETCH(QByteArray, data);
        MobileSession *session = MobileSession::shareInstance();
        // A signed-in flag and a known id are set first, so an unarchive() that applied part of
        // its input before failing would show here.
        session->setIsLogin(true);
        session->user()->userId = "keep";
        QVERIFY(!session->unarchive(data));
        QVERIFY(session->isLogin());
        QCOMPARE(session->user()->userId, QStringLiteral("keep"));
    }

    void clearKeepsPhoneAndFirstRunMarker() {
        User *user = User::shareInstance();
        // Every field gets a value other than its cleared one, so that a field clear() skips can
        // be told from one it resets.
        user->phone = "13800000000";
        user->is_first = "2";
        user->userId = "1";
        user->risk_level = "3";
        user->score = "1,2,3";
        user->haveBuy = "1";
        user->clear();
        QCOMPARE(user->phone, QStringLiteral("13800000000"));
        QCOMPARE(user->is_first, QStringLiteral("2"));
        // These two go back to "0" and not to an empty text, unlike the id and the risk level.
        QCOMPARE(user->score, QStringLiteral("0"));
        QCOMPARE(user->haveBuy, QStringLiteral("0"));
        QVERIFY(user->userId.isEmpty());
        QVERIFY(user->risk_level.isEmpty());
    }

    void settingsWrappers() {
        QCOMPARE(Utils::getStringForKey("missing"), QString());
        // A flag that was not stored reads as false, the same as one stored as false; only the
        // text form tells them apart, empty against "0".
        QVERIFY(!Utils::getBoolForKey("everShow"));
        Utils::setBool(true, "everShow");
        QVERIFY(Utils::getBoolForKey("everShow"));
        // A flag is stored as a number, so it reads as text like one.
        QCOMPARE(Utils::getStringForKey("everShow"), QStringLiteral("1"));
        Utils::setBool(false, "everShow");
        QVERIFY(!Utils::getBoolForKey("everShow"));
        QCOMPARE(Utils::getStringForKey("everShow"), QStringLiteral("0"));
        Utils::setString("3", "gesturePasswordErrorTimes");
        QCOMPARE(Utils::getStringForKey("gesturePasswordErrorTimes"), QStringLiteral("3"));
    }
};

ORBELUNE_TEST_MAIN(tst_MobileSession)
#include "tst_mobilesession.moc"
