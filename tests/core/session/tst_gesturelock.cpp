#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "tests/support/TestSetup.h"

#include <QTemporaryDir>

// The record class is only named here, never included: it must be found by name in the core library.
class tst_GestureLock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The store's folder is private to this run, even when the same test runs elsewhere at the same time.
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toUtf8());
    }

    void reminderFlagIsOneRowPerUser() {
        User *user = User::shareInstance();
        user->userId = QStringLiteral("1001");
        QVERIFY(user->setIstMindedSettingGesturePassword(true));
        QVERIFY(user->setIstMindedSettingGesturePassword(false));
        user->userId = QStringLiteral("1002");
        QVERIFY(user->setIstMindedSettingGesturePassword(true));

        QList<QVariantMap> rows;
        for (const QVariant &model : Utils::objectsInSqliteDBWihtType("IsMindedModel", "1 order by userID"))
            rows << Utils::obtainKVDictionaryWithObject(model);
        QCOMPARE(rows, (QList<QVariantMap>{{{"userID", "1001"}, {"isMinded", "notMindedYet"}},
                                           {{"userID", "1002"}, {"isMinded", "minded"}}}));
    }

private:
    QTemporaryDir m_home;
};

ORBELUNE_TEST_MAIN(tst_GestureLock)
#include "tst_gesturelock.moc"
