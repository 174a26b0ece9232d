// orbelune-devserver: serves the API and the mobile web pages from one development world until interrupted.
#include "devserver/app/DevServer.h"
#include "devserver/http/Descriptors.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <pthread.h>

int main(int argc, char **argv) {
    // Block the stop signals before any server thread starts, so only sigwait() sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Each client holds a descriptor while it is served: the server takes all the system lets it, beyond a desktop
    // session's usual soft limit, which a child keeps from its parent.
    Descriptors::takeAllowed();

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Orbelune development server"));
    parser.addHelpOption();
    const QCommandLineOption apiPort(QStringLiteral("api-port"), QStringLiteral("API port."), QStringLiteral("port"),
                                     QStringLiteral("8094"));
    const QCommandLineOption webPort(QStringLiteral("web-port"), QStringLiteral("Web page port."),
                                     QStringLiteral("port"), QStringLiteral("8081"));
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("Keep the development world in this folder between runs; without it "
                                                 "each start has a fresh world."),
                                  QStringLiteral("dir"));
    parser.addOptions({apiPort, webPort, data});
    parser.process(app);

    DevServer server(QStringLiteral(":/fixtures"), parser.value(data));
    if (!server.start(parser.value(apiPort).toUShort(), parser.value(webPort).toUShort())) {
        std::fprintf(stderr, "orbelune-devserver: cannot bind ports %s and %s\n", qPrintable(parser.value(apiPort)),
                     qPrintable(parser.value(webPort)));
        return 1;
    }
    std::printf("orbelune-devserver: API on 127.0.0.1:%u, web pages on 127.0.0.1:%u\n", server.apiPort(),
                server.webPort());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    return 0;
}
