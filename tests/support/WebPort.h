#pragma once

#include "devserver/app/DevServer.h"
#include "tests/support/WaitUntil.h"

#include <QByteArray>
#include <QString>
#include <QTcpSocket>

// The development server's web port asked as a browser asks it: one GET, and the body of its reply.
namespace WebPort {

// The body of a file or page; empty when the port does not answer. The reply ends where the server closes the
// connection, which a page the world first brings on to its clock may keep waiting for long on a busy machine.
inline QByteArray file(const DevServer &server, const QString &path) {
    QTcpSocket client;
    client.connectToHost(QStringLiteral("127.0.0.1"), server.webPort());
    if (!client.waitForConnected(WaitTimeout))
        return {};
    client.write("GET " + path.toUtf8() + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    while (client.waitForReadyRead(WaitTimeout)) {
    }
    const QByteArray reply = client.readAll();
    return reply.mid(reply.indexOf("\r\n\r\n") + 4);
}

inline QString page(const DevServer &server, const QString &path) {
    return QString::fromUtf8(file(server, path));
}

} // namespace WebPort
