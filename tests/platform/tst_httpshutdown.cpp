#include "platform/HttpClient.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/WaitUntil.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>

namespace {

// Set in the child: the address it sends its requests to.
const char ChildVariable[] = "ORBELUNE_SHUTDOWN_ADDRESS";
// A GET that may use the cache, a form POST and a one-shot POST.
constexpr int Requests = 3;
const char Clean[] = "every request ended with the HTTP thread\n";

// The child: sends its requests, waits until the parent has them all, and ends while the server still sends. After
// the client's own clean-up, which ran first, none of them may be open.
int endWithRequestsOut(int argc, char **argv) {
    // Outlives the application: its requests are still awaited as it ends.
    QObject caller;
    QCoreApplication app(argc, argv);
    // Added before the client's own, so it runs after it.
    qAddPostRoutine([] {
        const qsizetype open = HttpClient::shared()->openTransfers().size();
        if (open == 0)
            std::fputs(Clean, stdout);
        else
            std::printf("%lld requests still open\n", static_cast<long long>(open));
        std::fflush(stdout);
    });
    const QUrl url(qEnvironmentVariable(ChildVariable));
    const auto reader = [](const QByteArray &body, bool) { return HttpClient::Read{body, QString()}; };
    const auto completion = [](const QVariant &, bool) {};
    const auto failure = [](const QString &) {};
    HttpClient *client = HttpClient::shared();
    client->get(url, &caller, reader, completion, failure);
    client->postForm(url, {{QStringLiteral("form"), 1}}, &caller, reader, completion, failure);
    client->postFormOnce(url, {{QStringLiteral("once"), 1}}, &caller, reader, completion, failure);
    // The HTTP thread sends them meanwhile.
    std::getchar();
    return 0;
}

} // namespace

// Nothing of Qt Network outlives the application: requests still out when it ends are cut off as the HTTP thread
// stops, before the application's end.
class tst_HttpShutdown : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void requestsOutEndWithTheHttpThread() {
        LoopbackServer server;
        // Far longer than the wait: the replies are still coming when the child ends.
        server.drip(QByteArray(2000, 'x'), 20);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildVariable), server.url(QStringLiteral("held")).toString());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        const bool sent = waitUntil([&server] { return server.requestCount() == Requests; });
        child.write("\n");
        child.closeWriteChannel();
        QVERIFY(waitUntil([&child] { return child.state() == QProcess::NotRunning; }));
        QVERIFY(sent);
        const QByteArray errors = child.readAllStandardError();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, errors.constData());
        QCOMPARE(child.readAllStandardOutput(), QByteArray(Clean));
        QVERIFY2(errors.isEmpty(), errors.constData());
    }
};

int main(int argc, char **argv) {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Orbelune"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_HttpShutdown"));
    if (qEnvironmentVariableIsSet(ChildVariable))
        return endWithRequestsOut(argc, argv);
    QCoreApplication app(argc, argv);
    tst_HttpShutdown tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_httpshutdown.moc"
