#include "core/app/DevelopmentServer.h"

#include "core/net/Config.h"
#include "core/net/RequestHold.h"
#include "platform/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Its name as installed; the build puts it beside the app program too.
constexpr char ServerProgram[] = "orbelune-devserver";
// The server listens on this address alone.
constexpr char LoopbackHost[] = "127.0.0.1";
// How long a port on this machine may take to take a connection.
constexpr int ProbeTimeout = 500;

bool isLoopback(const QUrl &url) {
    return url.scheme() == u"http" && (url.host() == QLatin1String(LoopbackHost) || url.host() == u"localhost") &&
           url.port() > 0;
}

// Whether something takes connections on the loopback port.
bool answers(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool connected = connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        connected = poll(&waiting, 1, ProbeTimeout) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
                    error == 0;
    }
    close(fd);
    return connected;
}

} // namespace

DevelopmentServer::DevelopmentServer(const QString &program, const QString &worldFolder, QObject *parent)
    : QObject(parent)
    , m_program(program)
    , m_worldFolder(worldFolder) {
    // Its warnings go where the program's go; its one line on standard output says it answers.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Ended with the program even when the program is killed outright; a child whose parent is gone already ends.
    const pid_t parentId = getpid();
    m_process.setChildProcessModifier([parentId] {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parentId)
            _exit(1);
    });
    connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] {
        if (m_process.canReadLine())
            releaseRequests();
    });
    connect(&m_process, &QProcess::finished, this, &DevelopmentServer::releaseRequests);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            releaseRequests();
    });
    m_patience.setSingleShot(true);
    m_patience.setInterval(AnswerTimeout);
    connect(&m_patience, &QTimer::timeout, this, &DevelopmentServer::releaseRequests);
    // The server in use may end, another program's with that program: a request that fails looks again and starts
    // one here when nothing answers any more. Only requests made from then on reach it.
    connect(RequestHold::shared(), &RequestHold::requestFailed, this, &DevelopmentServer::start);
}

DevelopmentServer::~DevelopmentServer() {
    if (!isRunning())
        return;
    m_process.disconnect(this);
    // Asked to stop, it closes its world; one that does not is stopped.
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
    if (m_waiting)
        RequestHold::shared()->release();
}

QString DevelopmentServer::besideProgram() {
    return QCoreApplication::applicationDirPath() + u'/' + QLatin1String(ServerProgram);
}

QString DevelopmentServer::userWorldFolder() {
    return AppFolders::data() + QStringLiteral("/world");
}

bool DevelopmentServer::start() {
    const Config *config = Config::shareInstance();
    if (config->workModel() != Config::Development || config->isSSL() || isRunning())
        return false;
    const QUrl api(QStringLiteral("http://") + config->hostName());
    const QUrl web(config->webBasePath());
    if (!isLoopback(api) || !isLoopback(web) || answers(api.port()) || !QFileInfo(m_program).isExecutable())
        return false;
    // The world holds the user's orders and posts: the user's alone.
    QDir().mkpath(m_worldFolder);
    QFile::setPermissions(m_worldFolder, AppFolders::FolderPermissions);
    m_waiting = true;
    RequestHold::shared()->hold();
    m_process.start(m_program, {QStringLiteral("--api-port"), QString::number(api.port()), QStringLiteral("--web-port"),
                                QString::number(web.port()), QStringLiteral("--data"), m_worldFolder});
    m_patience.start();
    return true;
}

void DevelopmentServer::releaseRequests() {
    if (!std::exchange(m_waiting, false))
        return;
    m_patience.stop();
    RequestHold::shared()->release();
    Q_EMIT ready();
}
