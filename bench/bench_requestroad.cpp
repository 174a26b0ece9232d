// The request road's cost per call on loopback, against a bare QNetworkAccessManager round trip to the same
// development server in the same run.
#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "devserver/app/DevServer.h"
#include "platform/NotificationCenter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

// The server is started on the first call and shared by both benchmarks; it is never deleted, so
// it lives until the process ends. Config is pointed at its port only after start(), and the first
// call has to come after main() has made the QCoreApplication.
DevServer *server() {
    static DevServer *instance = [] {
        auto *s = new DevServer;
        s->start();
        Config *config = Config::shareInstance();
        config->setWorkModel(Config::Development);
        config->setIsSSL(false);
        config->setHostName(QStringLiteral("127.0.0.1:%1").arg(s->apiPort()));
        return s;
    }();
    return instance;
}

const QString Path = QStringLiteral("version/getVersion");

void BM_BareRoundTrip(benchmark::State &state) {
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(server()->apiPort()).arg(Path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    for (auto _ : state) {
        QEventLoop loop;
        QNetworkReply *reply = manager.post(request, QByteArrayLiteral("userId=1&userAuthStr=abc"));
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        benchmark::DoNotOptimize(reply->readAll());
        // Deletion waits for an event loop, so the next iteration's exec() frees this reply and
        // its cost falls in that iteration.
        reply->deleteLater();
    }
}
// Wall time is what counts, as the thread mostly sleeps in the event loop and CPU time would miss
// the wait.
BENCHMARK(BM_BareRoundTrip)->UseRealTime();

void BM_RequestRoad(benchmark::State &state) {
    server();
    QObject screen;
    QEventLoop loop;
    // Nothing else here ends the wait: without a notification of this name, exec() below would not
    // return. One posted before exec() starts would be lost, since exec() clears an earlier
    // quit().
    NotificationCenter::defaultCenter()->addObserver(&screen, QStringLiteral("QObject"),
                                                     [&loop](const Notification &) { loop.quit(); });
    for (auto _ : state) {
        // The parameters are built inside the timed loop, so their cost counts towards the road,
        // while the bare round trip posts a ready-made body.
        QVariantMap params{{QStringLiteral("userId"), QStringLiteral("1")},
                           {QStringLiteral("userAuthStr"), QStringLiteral("abc")}};
        NetTask *task = NetTask::construct(&screen, {Path, params, QStringLiteral("POST")});
        DataCenter::datacenter()->requestServer(task);
        loop.exec();
        benchmark::DoNotOptimize(task->code);
        task->deleteLater();
    }
}
BENCHMARK(BM_RequestRoad)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    // Set before anything asks for a standard path, so the run uses Qt's test directories instead
    // of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
