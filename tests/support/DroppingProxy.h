#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// A loopback proxy in front of a server on 127.0.0.1: requests and replies pass through unchanged, except those of
// the dropped paths, whose connection fails at a chosen moment, as a network or a server does that fails halfway.
class DroppingProxy : public QObject {
    Q_OBJECT
public:
    enum class Moment {
        // The request never reaches the server: the connection closes once its head is in, halfway through its
        // body, or once it is whole; or, once it is whole, it is reset.
        AfterHead,
        MidBody,
        AfterBody,
        Reset,
        // The server takes the request and answers, but only the status line of the reply, or its first half,
        // comes back before the connection closes.
        StatusLineOnly,
        HalfReply,
    };
    Q_ENUM(Moment)

    explicit DroppingProxy(quint16 targetPort);

    // Host and port, for the app's Config.
    QString host() const;
    // Paths compare without their leading slashes and regardless of case, as the server reads them.
    void drop(const QString &path, Moment moment = Moment::AfterBody);
    // The path's requests and replies pass unchanged again; every path's, without one.
    void restore(const QString &path) { m_dropped.remove(key(path)); }
    void restoreAll() { m_dropped.clear(); }
    // Requests of the path whose head came in, dropped or not.
    int received(const QString &path) const { return m_received.value(key(path)); }
    // Closes every connection at once, so the server behind can stop without waiting for them.
    void closeAll();

private:
    static QString key(const QString &path);
    void pass(QTcpSocket *client, QTcpSocket *upstream);
    void answer(QTcpSocket *client, QTcpSocket *upstream);

    QTcpServer m_server;
    quint16 m_targetPort;
    QHash<QString, Moment> m_dropped;
    QHash<QString, int> m_received;
};
