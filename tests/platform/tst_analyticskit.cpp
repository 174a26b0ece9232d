#include "platform/AnalyticsKit.h"
#include "platform/AppFolders.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSetup.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QWidget>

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

    class PaintWatch : public QObject {
    public:
        explicit PaintWatch(std::function<void()> painted)
            : m_painted(std::move(painted)) {}
        bool eventFilter(QObject *, QEvent *event) override {
            if (event->type() == QEvent::Paint)
                m_painted();
            return false;
        }

    private:
        std::function<void()> m_painted;
    };

private Q_SLOTS:
    void init() {
        QFile::remove(AnalyticsKit::shared()->logFilePath());
        QFile::remove(AnalyticsKit::shared()->previousLogFilePath());
    }

    // A report made as a window is to paint reaches the disk after that frame, in the order of the reports.
    void reportsAreWrittenInOrderAfterTheFrame() {
        const QString path = AppFolders::data() + "/analytics.jsonl";
        QWidget window;
        window.resize(100, 100);
        window.show();
        QVERIFY(windowExposed(&window));
        QCoreApplication::processEvents();
        qint64 writtenAtPaint = -1;
        PaintWatch watch([&] { writtenAtPaint = QFileInfo(path).size(); });
        window.installEventFilter(&watch);
        window.update();
        for (int n = 0; n < 3; ++n)
            AnalyticsKit::shared()->event("open", {{"n", n}});
        QVERIFY(!QFile::exists(path));
        WAIT_COMPARE(numbersIn(path), (QList<int>{0, 1, 2}));
        QCOMPARE(writtenAtPaint, 0);
    }

    // Reports still held as the app ends are written on its way out: run on its own, with the variable set, this
    // test only reports, and its program ends without another turn of the event loop.
    void heldReportsAreWrittenAsTheAppEnds() {
        if (qEnvironmentVariableIsSet("ORBELUNE_REPORT_AND_END")) {
            AnalyticsKit::shared()->event("open", {{"n", 7}});
            return;
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ORBELUNE_REPORT_AND_END", "1");
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {"heldReportsAreWrittenAsTheAppEnds"});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(numbersIn(AnalyticsKit::shared()->logFilePath()), QList<int>{7});
    }

    void reportsBelowTheBoundStayInOneFile() {
        for (int n = 0; n < 100; ++n)
            AnalyticsKit::shared()->event("open", {{"n", n}});
        QCOMPARE(numbersIn(AnalyticsKit::shared()->logFilePath()).size(), 100);
        QVERIFY(!QFile::exists(AnalyticsKit::shared()->previousLogFilePath()));
    }

    // Past the bound the file is moved aside in place of the one before: what is kept ends with the newest report,
    // follows on without a gap and stays within twice the bound, owner-only.
    void aFullFileMakesWayForTheNewestReports_data() {
        QTest::addColumn<bool>("together");
        QTest::newRow("written one by one") << false;
        QTest::newRow("written together") << true;
    }

    void aFullFileMakesWayForTheNewestReports() {
        QFETCH(bool, together);
        AnalyticsKit *kit = AnalyticsKit::shared();
        const QString padding(4000, QChar('x'));
        const int reports = int(3 * AnalyticsKit::MaxLogBytes / padding.size());
        for (int n = 0; n < reports; ++n) {
            kit->event("open", {{"n", n}, {"padding", padding}});
            if (!together)
                QVERIFY(QFile(kit->logFilePath()).size() <= AnalyticsKit::MaxLogBytes);
        }
        QVERIFY(QFile(kit->logFilePath()).size() <= AnalyticsKit::MaxLogBytes);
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
