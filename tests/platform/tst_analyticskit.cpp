#include "platform/AnalyticsKit.h"
#include "platform/AppFolders.h"
#include "tests/support/TestSetup.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

// The analytics file keeps the newest reports within a bound, however long the app runs.
class tst_AnalyticsKit : public QObject {
    Q_OBJECT

    static QList<int> numbersIn(const QString &path) {
        QList<int> numbers;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return numbers;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (line.isEmpty())
                continue;
            const QJsonDocument entry = QJsonDocument::fromJson(line);
            // Every line is whole: none is cut where a file was moved aside.
            if (!entry.isObject())
                return {-1};
            numbers << entry.object().value("attributes").toObject().value("n").toInt();
        }
        return numbers;
    }

private Q_SLOTS:
    void init() {
        QFile::remove(AnalyticsKit::shared()->logFilePath());
        QFile::remove(AnalyticsKit::shared()->previousLogFilePath());
    }

    void reportsBelowTheBoundStayInOneFile() {
        for (int n = 0; n < 100; ++n)
            AnalyticsKit::shared()->event("open", {{"n", n}});
        QCOMPARE(numbersIn(AnalyticsKit::shared()->logFilePath()).size(), 100);
        QVERIFY(!QFile::exists(AnalyticsKit::shared()->previousLogFilePath()));
    }

    // Past the bound the file is moved aside in place of the one before: what is kept ends with the newest report,
    // follows on without a gap and stays within twice the bound, owner-only.
    void aFullFileMakesWayForTheNewestReports() {
        AnalyticsKit *kit = AnalyticsKit::shared();
        const QString padding(4000, QChar('x'));
        const int reports = int(3 * AnalyticsKit::MaxLogBytes / padding.size());
        for (int n = 0; n < reports; ++n) {
            kit->event("open", {{"n", n}, {"padding", padding}});
            QVERIFY(QFile(kit->logFilePath()).size() <= AnalyticsKit::MaxLogBytes);
        }
        // Moved aside only once it was full: another report would have taken it past the bound.
        const qint64 previous = QFile(kit->previousLogFilePath()).size();
        QVERIFY(previous <= AnalyticsKit::MaxLogBytes && previous + 2 * padding.size() > AnalyticsKit::MaxLogBytes);
        const QList<int> kept = numbersIn(kit->previousLogFilePath()) + numbersIn(kit->logFilePath());
        for (qsizetype i = 0; i < kept.size(); ++i)
            QCOMPARE(kept.at(i), reports - kept.size() + i);
        for (const QString &path : {kit->logFilePath(), kit->previousLogFilePath()})
            QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                     AppFolders::FilePermissions);
    }
};

ORBELUNE_TEST_MAIN(tst_AnalyticsKit)
#include "tst_analyticskit.moc"
