/*
 * Relays HTTP between clients and a loopback server, and can cut, hold or delay the traffic of
 * chosen paths. Each accepted client gets an upstream socket as its child; pass() splits the
 * client's bytes into requests and decides their fate, and answer() treats the reply by what
 * pass() recorded for that client. Requests kept back as late wait in a list until a quiet timer
 * sends them over links of their own. Everything runs on signals of one event loop, so the shared
 * tables need no lock.
 */
#include "tests/support/DroppingProxy.h"

#include <QTcpSocket>
#include <QUrl>

#include <sys/socket.h>

namespace {

// Closing with no time to linger sends a reset instead of an orderly end.
void reset(QTcpSocket *socket) {
    // Lingering on with zero seconds. It must be set before abort(), which closes the descriptor.
    const linger now{1, 0};
    setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
    socket->abort();
}

// The length a message announces in its head, 0 when it announces none.
qsizetype announcedLength(const QByteArray &head) {
    for (const QByteArray &line : head.split('\n')) {
        // The 15 characters of the lowered name are skipped, and trimming removes the '\r' that
        // splitting on '\n' leaves: "Content-Length: 42\r" gives 42.
        if (line.toLower().startsWith("content-length:"))
            return line.mid(15).trimmed().toLongLong();
    }
    return 0;
}

} // namespace

DroppingProxy::DroppingProxy(quint16 targetPort)
    : m_targetPort(targetPort) {
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on 127.0.0.1");
    m_lateTimer.setSingleShot(true);
    m_lateTimer.setInterval(2500);
    connect(&m_lateTimer, &QTimer::timeout, this, &DroppingProxy::forwardLate);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket *client = m_server.nextPendingConnection()) {
            auto *upstream = new QTcpSocket(client);
            // The connection is still being made when pass() may first write; the socket buffers
            // the bytes until it is up.
            upstream->connectToHost(QHostAddress::LocalHost, m_targetPort);
            connect(client, &QTcpSocket::readyRead, client, [this, client, upstream] { pass(client, upstream); });
            connect(upstream, &QTcpSocket::readyRead, client, [this, client, upstream] { answer(client, upstream); });
            connect(upstream, &QTcpSocket::disconnected, client, [this, client, upstream] {
                // A held reply keeps its connection open until it is handed over.
                const auto held = m_heldReplies.find(client);
                if (held == m_heldReplies.end()) {
                    client->disconnectFromHost();
                    return;
                }
                held->bytes += upstream->readAll();
                held->closed = true;
            });
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            // The table is keyed by the bare pointer, so the entry must go with the socket.
            connect(client, &QObject::destroyed, this, [this, client] { m_heldReplies.remove(client); });
        }
    });
}

// The links go first: a client's link forgets its held reply as it goes.
DroppingProxy::~DroppingProxy() {
    // Only direct children: the upstream sockets go with their clients, and a recursive list would
    // delete them twice. Left to the member destructors, the clients would go after m_heldReplies,
    // which their destroyed handler still uses.
    qDeleteAll(m_server.findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly));
}

QString DroppingProxy::host() const {
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

void DroppingProxy::drop(const QString &path, Moment moment) {
    m_dropped.insert(key(path), moment);
}

void DroppingProxy::release() {
    m_heldPaths.clear();
    m_heldOnce.clear();
    // With the table emptied first, answer() passes the remainder of an unfinished reply straight
    // through.
    const QHash<QTcpSocket *, HeldReply> held = std::exchange(m_heldReplies, {});
    for (auto reply = held.cbegin(); reply != held.cend(); ++reply) {
        reply.key()->write(reply->bytes);
        if (reply->closed)
            reply.key()->disconnectFromHost();
    }
}

void DroppingProxy::closeAll() {
    m_lateTimer.stop();
    m_late.clear();
    m_heldPaths.clear();
    m_heldOnce.clear();
    m_heldReplies.clear();
    // Recursive, to reach upstream sockets too. Aborting deletes no socket at once, so the listed
    // pointers stay valid. The proxy goes on listening, and dropped paths and counts stay.
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
        socket->abort();
}

QString DroppingProxy::key(const QString &path) {
    QString key = path.toLower();
    while (key.startsWith(u'/'))
        key.remove(0, 1);
    return key;
}

// Passes on each request once its head and the body its head announces are in, unless its path is dropped.
void DroppingProxy::pass(QTcpSocket *client, QTcpSocket *upstream) {
    for (;;) {
        // Peeking leaves an incomplete request in the buffer, so the next readyRead sees it from
        // its start.
        const QByteArray received = client->peek(client->bytesAvailable());
        const qsizetype headEnd = received.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QByteArray head = received.left(headEnd);
        const qsizetype bodySize = announcedLength(head);
        const QList<QByteArray> requestLine = head.left(head.indexOf('\r')).split(' ');
        const QString path = key(QUrl(QString::fromLatin1(requestLine.value(1))).path());
        const auto dropped = m_dropped.constFind(path);
        const bool cut = dropped != m_dropped.constEnd();
        // The 4 is the blank line's "\r\n\r\n": a head of 100 bytes with a body of 20 makes 124.
        const qsizetype size = headEnd + 4 + bodySize;
        if (cut && *dropped == Moment::AfterHead) {
            ++m_received[path];
            upstream->abort();
            client->disconnectFromHost();
            return;
        }
        if (cut && *dropped == Moment::MidBody) {
            // A body of 20 is cut once 10 bytes are in; without a body the head alone is enough.
            if (received.size() < headEnd + 4 + bodySize / 2)
                return;
            ++m_received[path];
            upstream->abort();
            client->disconnectFromHost();
            return;
        }
        if (received.size() < size)
            return;
        const QByteArray request = client->read(size);
        ++m_received[path];
        if (cut && (*dropped == Moment::AfterBody || *dropped == Moment::Reset || *dropped == Moment::Late)) {
            upstream->abort();
            if (*dropped == Moment::Reset)
                reset(client);
            else
                client->disconnectFromHost();
            // The timer is not started here, but by the next request passed on.
            if (*dropped == Moment::Late)
                m_late.append({path, request});
            return;
        }
        // A drop takes precedence over a hold, so a cut request does not use up holdNext().
        if (cut)
            client->setProperty("cutReply", QVariant::fromValue(*dropped));
        else if (m_heldPaths.contains(path) || m_heldOnce.remove(path))
            m_heldReplies.insert(client, {});
        if (!m_late.isEmpty())
            m_lateTimer.start();
        upstream->write(request);
    }
}

// Passes the server's reply back; a reply to cut ends after its status line or halfway, with the connection.
void DroppingProxy::answer(QTcpSocket *client, QTcpSocket *upstream) {
    // Only restarts a running timer. At 2500 ms, a request passed on at 0 s and answered at 1 s
    // lets the late one go at 3.5 s.
    if (m_lateTimer.isActive())
        m_lateTimer.start();
    if (const auto held = m_heldReplies.find(client); held != m_heldReplies.end()) {
        held->bytes += upstream->readAll();
        return;
    }
    const QVariant cut = client->property("cutReply");
    if (!cut.isValid()) {
        client->write(upstream->readAll());
        return;
    }
    const QByteArray reply = upstream->peek(upstream->bytesAvailable());
    if (cut.value<Moment>() == Moment::StatusLineOnly) {
        const qsizetype lineEnd = reply.indexOf("\r\n");
        if (lineEnd < 0)
            return;
        client->write(reply.left(lineEnd + 2));
    } else {
        const qsizetype headEnd = reply.indexOf("\r\n\r\n");
        if (headEnd < 0 || reply.size() < headEnd + 4 + announcedLength(reply.left(headEnd)))
            return;
        // A reply of 404 bytes ends after 202. If the body is shorter than the head, the cut falls
        // inside the head.
        client->write(reply.left(reply.size() / 2));
    }
    upstream->abort();
    client->disconnectFromHost();
}

// Sends each late request on over a connection of its own; its answer goes nowhere.
void DroppingProxy::forwardLate() {
    for (const auto &late : std::exchange(m_late, {})) {
        // As a child of m_server, the link is reached by closeAll() and the destructor.
        auto *link = new QTcpSocket(&m_server);
        connect(link, &QTcpSocket::connected, link, [link, request = late.second] { link->write(request); });
        connect(link, &QTcpSocket::readyRead, link, [this, link, path = late.first] {
            const QByteArray reply = link->peek(link->bytesAvailable());
            const qsizetype headEnd = reply.indexOf("\r\n\r\n");
            if (headEnd < 0 || reply.size() < headEnd + 4 + announcedLength(reply.left(headEnd)))
                return;
            // Counted only when the server's reply is whole, so a test can wait on it.
            ++m_forwardedLate[path];
            link->abort();
            link->deleteLater();
        });
        link->connectToHost(QHostAddress::LocalHost, m_targetPort);
    }
}
