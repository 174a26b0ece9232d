#include "tests/support/LoopbackServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <QtGlobal>

LoopbackServer::LoopbackServer() {
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on 127.0.0.1");
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // Answer once the request's head is in; the requests sent here carry no body.
                if (socket->property("answered").toBool() || !socket->peek(1 << 16).contains("\r\n\r\n"))
                    return;
                socket->setProperty("answered", true);
                ++m_requests;
                answer(socket);
            });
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
    auto *timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, socket, [socket, timer, body = m_body, sent = qsizetype(0)]() mutable {
        socket->write(body.mid(sent++, 1));
        if (sent == body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(m_dripInterval);
}
