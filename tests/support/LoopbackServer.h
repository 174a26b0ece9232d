#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>

// A bare HTTP server on 127.0.0.1 for replies the development server does not give: a body dripped one byte at a
// time, or a large body sent at once with or without its length announced. Every request gets the same reply.
class LoopbackServer : public QObject {
    Q_OBJECT
public:
    LoopbackServer();

    QUrl url(const QString &path) const;
    int requestCount() const { return m_requests; }
    // The bytes of bodies dripped so far.
    int dripped() const { return m_dripped; }

    // The whole body at once; without an announced length the connection's close ends it.
    void serve(const QByteArray &body, bool announceLength);
    // The body one byte per interval, its length announced; stops when the client goes away.
    void drip(const QByteArray &body, int intervalMs);

private:
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    QByteArray m_body;
    bool m_announceLength = true;
    int m_dripInterval = 0;
    int m_requests = 0;
    int m_connections = 0;
    int m_dripped = 0;
};
