/*
 * Scripts faults into the development server path by path. Each shuffle clears the old scripts,
 * adds the logged paths to those already known, deals every known path an outcome, and finally
 * breaks or restores the host name in the shared Config.
 */
#include "SoakChaos.h"

#include "core/net/Config.h"
#include "devserver/app/DevServer.h"

#include <QJsonObject>
#include <QRandomGenerator>

// The host name is remembered here, so the object must be created while Config still holds the
// working one.
SoakChaos::SoakChaos(DevServer &server, QRandomGenerator &random)
    : m_server(server)
    , m_random(random)
    , m_hostName(Config::shareInstance()->hostName()) {}

QString SoakChaos::shuffle() {
    m_server.clearScripts();
    for (const DevServer::Request &request : m_server.requests())
        m_seen.insert(request.path);
    m_server.clearRequests();
    // A QSet has no stable order between runs. Sorting makes the same seed deal the same faults to
    // the same paths.
    QStringList paths = m_seen.values();
    paths.sort();

    int faulty = 0;
    for (const QString &path : std::as_const(paths)) {
        // Five of the ten rolls bring a fault and the other five leave the path alone, so about
        // half misbehave.
        switch (m_random.bounded(10)) {
        case 0:
            m_server.script(path, DevServer::Reply::failure(QStringLiteral("101"), QStringLiteral("服务器忙")));
            break;
        case 1:
            m_server.script(path, DevServer::Reply::failure(QStringLiteral("-800"), QStringLiteral("请重新登录")));
            break;
        case 2:
            m_server.script(path, DevServer::Reply::json(m_random.bounded(2) ? "[1,2,3]" : "\"text\""));
            break;
        case 3:
            m_server.script(path, DevServer::Reply::httpError(500));
            break;
        // Asked with a bare GET without parameters, which a path may turn down; an empty success
        // then stands in, so that this case stays a delay and not another error.
        case 4: {
            // The world's own answer, late.
            DevServer::Reply reply = m_server.answer({QStringLiteral("GET"), path, {}, {}});
            if (reply.status != 200)
                reply = DevServer::Reply::success(QJsonObject());
            reply.delayMs = 3000;
            m_server.script(path, reply);
            break;
        }
        default:
            continue;
        }
        ++faulty;
    }

    const bool refused = m_random.bounded(10) == 0;
    // Port 1 on loopback is never served: every request is refused at once.
    Config::shareInstance()->setHostName(refused ? QStringLiteral("127.0.0.1:1") : m_hostName);
    return QStringLiteral("server: %1 of %2 paths misbehave%3")
        .arg(faulty)
        .arg(paths.size())
        .arg(refused ? QStringLiteral(", API refuses connections") : QString());
}
