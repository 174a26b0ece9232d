/*
 * Listens on a free loopback port and answers each complete request with whatever body serve() or
 * drip() set last, so one of them is called before the client asks. Bytes from a socket go through
 * read(), which waits for a whole request, and then answer(), which sends the body at once or by
 * timer. Each socket deletes itself on disconnecting.
 */
#include "tests/support/LoopbackServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <QtGlobal>

LoopbackServer::LoopbackServer() {
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on 127.0.0.1");
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            ++m_connections;
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        }
    });
}

QUrl LoopbackServer::url(const QString &path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path));
}

void LoopbackServer::serve(const QByteArray &body, bool announceLength) {
    m_body = body;
    m_announceLength = announceLength;
    m_dripInterval = 0;
}

void LoopbackServer::drip(const QByteArray &body, int intervalMs) {
    m_body = body;
    m_announceLength = true;
    m_dripInterval = intervalMs;
}

// Takes the request once its head and the body its head announces are in.
void LoopbackServer::read(QTcpSocket *socket) {
    // Peeking leaves the bytes in the socket, so each later readyRead sees the request again from
    // its start.
    const QByteArray received = socket->peek(1 << 20);
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    // Bytes that come after the reply has begun would otherwise start a second one on the same
    // socket.
    if (socket->property("answered").toBool() || headEnd < 0)
        return;
    qsizetype bodySize = 0;
    for (const QByteArray &line : received.left(headEnd).split('\n')) {
        // "content-length:" is 15 characters long, so mid(15) is the value; without that header
        // the body counts as empty.
        if (line.toLower().startsWith("content-length:"))
            bodySize = line.mid(15).trimmed().toLongLong();
    }
    if (received.size() < headEnd + 4 + bodySize)
        return;
    socket->setProperty("answered", true);
    ++m_requests;
    answer(socket);
}

void LoopbackServer::answer(QTcpSocket *socket) {
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
    if (m_announceLength)
        head += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
    socket->write(head + "\r\n");
    if (m_dripInterval == 0) {
        socket->write(m_body);
        socket->disconnectFromHost();
        return;
    }
    // As the socket's child, the timer goes when the socket is deleted. The lambda keeps its own
    // copy of the body, so a later serve() or drip() leaves a running reply unchanged.
    auto *timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, socket, [this, socket, timer, body = m_body, sent = qsizetype(0)]() mutable {
        socket->write(body.mid(sent++, 1));
        ++m_dripped;
        if (sent == body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(m_dripInterval);
}
