#include "tests/support/DroppingProxy.h"

#include <QTcpSocket>
#include <QUrl>

DroppingProxy::DroppingProxy(quint16 targetPort)
    : m_targetPort(targetPort) {
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on 127.0.0.1");
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *client = m_server.nextPendingConnection()) {
            auto *upstream = new QTcpSocket(client);
            upstream->connectToHost(QHostAddress::LocalHost, m_targetPort);
            connect(client, &QTcpSocket::readyRead, client, [this, client, upstream] { pass(client, upstream); });
            connect(upstream, &QTcpSocket::readyRead, client,
                    [client, upstream] { client->write(upstream->readAll()); });
            connect(upstream, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        }
    });
}

QString DroppingProxy::host() const {
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

void DroppingProxy::drop(const QString &path) {
    m_dropped << key(path);
}

void DroppingProxy::closeAll() {
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
        socket->abort();
}

QString DroppingProxy::key(const QString &path) {
    QString key = path.toLower();
    while (key.startsWith(u'/'))
        key.remove(0, 1);
    return key;
}

// Passes on each request once its head and the body its head announces are in.
void DroppingProxy::pass(QTcpSocket *client, QTcpSocket *upstream) {
    for (;;) {
        const QByteArray received = client->peek(client->bytesAvailable());
        const qsizetype headEnd = received.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> lines = received.left(headEnd).split('\n');
        qsizetype bodySize = 0;
        for (const QByteArray &line : lines) {
            if (line.toLower().startsWith("content-length:"))
                bodySize = line.mid(15).trimmed().toLongLong();
        }
        const qsizetype size = headEnd + 4 + bodySize;
        if (received.size() < size)
            return;
        const QByteArray request = client->read(size);
        const QList<QByteArray> requestLine = lines.first().split(' ');
        const QString path = key(QUrl(QString::fromLatin1(requestLine.value(1))).path());
        ++m_received[path];
        if (m_dropped.contains(path)) {
            upstream->abort();
            client->disconnectFromHost();
            return;
        }
        upstream->write(request);
    }
}
