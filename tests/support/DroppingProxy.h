#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// A loopback proxy in front of a server on 127.0.0.1: requests and replies pass through unchanged, except that a
// request for one of the dropped paths is read to the end of its body and its connection is then closed without a
// reply, as a server does that takes an order and fails before answering.
class DroppingProxy : public QObject {
    Q_OBJECT
public:
    explicit DroppingProxy(quint16 targetPort);

    // Host and port, for the app's Config.
    QString host() const;
    // Paths compare without their leading slashes and regardless of case, as the server reads them.
    void drop(const QString &path);
    int received(const QString &path) const { return m_received.value(key(path)); }
    // Closes every connection at once, so the server behind can stop without waiting for them.
    void closeAll();

private:
    static QString key(const QString &path);
    void pass(QTcpSocket *client, QTcpSocket *upstream);

    QTcpServer m_server;
    quint16 m_targetPort;
    QStringList m_dropped;
    QHash<QString, int> m_received;
};
