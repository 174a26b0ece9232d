#include "devserver/app/DevServer.h"
#include "tests/support/Crowd.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/PeakResident.h"
#include "tests/support/RawConnection.h"
#include "tests/support/RawRequests.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/WorldSession.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <string>

#include <sys/resource.h>

namespace {

// Monday 14 December 2026, 10:00 in Shanghai.
constexpr qint64 Now = 1797213600;

// A desktop session's soft limit of open files, which the server's tests keep: the server holds its connections
// within it, beside the world's files and the tests' own clients.
constexpr rlim_t UsualFiles = 1024;

QString codeOf(const std::string &reply) {
    const size_t body = reply.find("\r\n\r\n");
    if (body == std::string::npos)
        return QString::fromStdString(reply.substr(0, 40));
    return QJsonDocument::fromJson(QByteArray::fromStdString(reply.substr(body + 4)))
        .object()
        .value(QLatin1String("code"))
        .toString();
}

// The threads of this process now.
int threads() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    }
    return -1;
}

} // namespace

// The sanitizers' allocator keeps what is freed for a while and shadows every byte: the crowd's few hundred
// connections come to a few hundred megabytes there, and the readers of one file to tens, still far below a thread, a
// reply or a copy of the file kept for each of them.
#ifdef ORBELUNE_SANITIZED_HEAP
constexpr qint64 CrowdResidentBound = 1024 * 1024 * 1024;
constexpr qint64 ReadersResidentBound = 128 * 1024 * 1024;
#else
constexpr qint64 CrowdResidentBound = 64 * 1024 * 1024;
constexpr qint64 ReadersResidentBound = 16 * 1024 * 1024;
#endif

// The development server beside crowds of slow clients, at a desktop's usual limit of open files: clients that drip
// large bodies, and clients that ask and never read, hold no thread of the server and little of its memory, and where
// they would take every descriptor the server may open, the slowest of them are closed to make room for a normal
// client, which is served beside them.
class tst_SlowClients : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        getrlimit(RLIMIT_NOFILE, &m_files);
        rlimit usual = m_files;
        usual.rlim_cur = std::min(UsualFiles, m_files.rlim_max);
        setrlimit(RLIMIT_NOFILE, &usual);
        m_crowd = int(std::min<rlim_t>(1000, usual.rlim_cur - 24));
    }
    void cleanupTestCase() { setrlimit(RLIMIT_NOFILE, &m_files); }

    void init() {
        m_server = std::make_unique<DevServer>(QStringLiteral(":/fixtures"), QString(), Now);
        DevHttp::ConnectionLimits limits;
        // Far beyond any wait of the test, so that no slow client is let go by a deadline before the normal one is
        // served: a server that gave each of them a thread would not serve it at all.
        limits.idle = limits.head = limits.body = limits.linger = std::chrono::hours(1);
        m_server->setConnectionLimits(limits);
        QVERIFY(m_server->start());
        m_me = std::make_unique<WorldSession>(WorldSession::signIn(*m_server));
    }
    void cleanup() {
        m_me.reset();
        m_server.reset();
    }

    // A crowd of 1,000 slow clients on the API, each dripping a picture's upload past its first 100 KB, or asking
    // four times at once for a page of the fund list (some 20 KB) and never reading: beside them, at the usual limit of
    // open files, a normal client's upload or sign-in is answered before any of the crowd, as many of them as the
    // server's share of descriptors cannot hold are closed, the slowest first, and the server's threads and memory stay
    // as they were. (A thread a dripping body or a reply unread took every thread of its pool; a descriptor each
    // left the normal client waiting in the backlog.) A client the server took before the crowd came is never closed
    // for them while its request is still on its way, however long it takes: it sends only once the server has closed
    // one of the crowd to make room. (Having sent nothing, it was the first closed.)
    void aCrowdStarvesNoOne_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("uploads");
        QTest::addColumn<bool>("early");
        const QString page = QStringLiteral("/fund/FundFilter?type=10100&page=1&pageSize=20");
        QTest::newRow("dripping uploads, beside an upload") << QStringLiteral("upload") << QString() << true << false;
        QTest::newRow("readers that never read, beside a sign-in")
            << QStringLiteral("reader") << page << false << false;
        QTest::newRow("readers that never read, beside a sign-in connected before them")
            << QStringLiteral("reader") << page << false << true;
    }
    void aCrowdStarvesNoOne() {
        QFETCH(QString, mode);
        QFETCH(QString, path);
        QFETCH(bool, uploads);
        QFETCH(bool, early);
        const std::string request = uploads ? RawRequests::avatarUpload(*m_me) : RawRequests::signIn();
        {
            // What the request costs the server the first time is paid before the counts.
            RawConnection first(m_server->apiPort());
            QVERIFY(first.send(request));
            QCOMPARE(codeOf(first.untilClosed()), QStringLiteral("100"));
        }
        const int threadsBefore = threads();
        resetPeakResident();
        const qint64 residentBefore = peakResident();

        m_server->recordRequests();
        std::optional<RawConnection> normal;
        if (early)
            normal.emplace(m_server->apiPort());
        Crowd crowd(CROWD_PROGRAM, m_server->apiPort(), m_crowd, mode, path);
        QCOMPARE(crowd.ready(), m_crowd);
        if (early)
            // The server has closed one of the crowd to make room while the client's request was still to come.
            QVERIFY(waitUntil([&] { return crowd.heard().second > 0; }));
        else
            normal.emplace(m_server->apiPort());
        QVERIFY(normal->send(request));
        QCOMPARE(codeOf(normal->untilClosed()), QStringLiteral("100"));

        // The server keeps an eighth of its limit for the rest, and two descriptors for each connection in the others.
        // A client that came after the crowd was taken after every one of it; one that came before may be answered
        // before the last of the crowd is taken. The crowd hears a close a moment after the server made it.
        const int held = int(UsualFiles - UsualFiles / 8) / 2;
        if (!early)
            QVERIFY2(waitUntil([&] { return crowd.heard().second >= m_crowd - held; }),
                     qPrintable(QString::number(crowd.heard().second)));
        const auto [heard, closed] = crowd.heard();
        const qint64 grown = peakResident() - residentBefore;
        qInfo("beside %d: %d of the crowd closed, %d answered; %d threads more; resident memory peaked %.1f MB above",
              m_crowd, closed, heard - closed, threads() - threadsBefore, double(grown) / 1e6);
        // Short of descriptors, the server answers each reader once and reads it no further: only those it took before
        // it ran short may have had all four of their requests answered before the sign-in. (Each had all four answered
        // before it could be closed: some 3,300 requests went before the sign-in.)
        if (!uploads) {
            const QList<DevHttp::Request> served = m_server->requests();
            const auto signIn = std::find_if(served.begin(), served.end(), [](const DevHttp::Request &request) {
                return request.path == QLatin1String("account/login");
            });
            QVERIFY(signIn != served.end());
            const auto before = signIn - served.begin();
            QVERIFY2(before <= m_crowd + 3 * held, qPrintable(QString::number(before)));
        }
        // No upload of the crowd is whole; every reader of the crowd the server holds is being answered.
        if (uploads)
            QCOMPARE(heard, closed);
        QVERIFY2(grown < CrowdResidentBound, qPrintable(QStringLiteral("%1 bytes").arg(grown)));
        if (uploads)
            QVERIFY2(threads() - threadsBefore < 8, qPrintable(QString::number(threads() - threadsBefore)));
    }

    // 256 clients that each ask the web port for a picture of 2 MB and read no more than a few kilobytes of it share
    // one copy of it: the server's resident memory grows by a few times the picture, where a copy for each reader
    // came to half a gigabyte.
    void readersOfALargeFileShareOneCopy() {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("web")));
        QFile picture(root.filePath(QStringLiteral("web/big.png")));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write(QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(2 * 1024 * 1024, 'p'));
        picture.close();
        DevHttp port(root.path());
        QVERIFY(port.start());
        port.recordRequests();
        resetPeakResident();
        const qint64 residentBefore = peakResident();
        constexpr int Readers = 256;
        Crowd crowd(CROWD_PROGRAM, port.webPort(), Readers, QStringLiteral("reader"), QStringLiteral("/big.png"));
        QCOMPARE(crowd.ready(), Readers);
        // Each has had the start of its reply, so every reply is made.
        QVERIFY(waitUntil([&] { return crowd.heard().first == Readers; }));
        const qint64 grown = peakResident() - residentBefore;
        qInfo("resident memory peaked %.1f MB above where it stood", double(grown) / 1e6);
        QVERIFY(port.requests().size() >= Readers);
        QVERIFY2(grown < ReadersResidentBound, qPrintable(QStringLiteral("%1 bytes").arg(grown)));
    }

    // The server program takes every open file the system allows it, whatever soft limit its parent handed down.
    void theServerTakesTheFilesItIsAllowed() {
        QProcess server;
        server.setChildProcessModifier([] {
            rlimit files{};
            getrlimit(RLIMIT_NOFILE, &files);
            files.rlim_cur = std::min<rlim_t>(256, files.rlim_max);
            setrlimit(RLIMIT_NOFILE, &files);
        });
        server.start(QStringLiteral(DEVSERVER_PROGRAM), {QStringLiteral("--api-port"), QStringLiteral("0"),
                                                         QStringLiteral("--web-port"), QStringLiteral("0")});
        QVERIFY(server.waitForReadyRead(WaitTimeout));
        QFile limits(QStringLiteral("/proc/%1/limits").arg(server.processId()));
        QVERIFY(limits.open(QIODevice::ReadOnly));
        const QString files = QString::fromLatin1(limits.readAll()).section(QStringLiteral("Max open files"), 1, 1);
        server.terminate();
        QVERIFY(server.waitForFinished(WaitTimeout));
        const QStringList soft_hard = files.simplified().split(u' ').mid(0, 2);
        QCOMPARE(soft_hard.value(0), QString::number(m_files.rlim_max));
        QCOMPARE(soft_hard.value(1), QString::number(m_files.rlim_max));
    }

private:
    rlimit m_files{};
    int m_crowd = 0;
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<WorldSession> m_me;
};

ORBELUNE_TEST_MAIN(tst_SlowClients)
#include "tst_slowclients.moc"
