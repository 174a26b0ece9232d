#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

// A loopback proxy in front of a server on 127.0.0.1: requests and replies pass through unchanged, except those of
// the dropped paths, whose connection fails at a chosen moment, as a network or a server does that fails halfway, and
// those of the held paths, whose replies wait in the proxy, as on a slow link.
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
        // The connection closes once the request is whole, as for AfterBody, but the request reaches the server all
        // the same, late: after the app's next request on the link has been answered, such as a read-back, once the
        // link has been quiet for lateDelay() since.
        Late,
    };
    Q_ENUM(Moment)

    explicit DroppingProxy(quint16 targetPort);
    ~DroppingProxy() override;

    // Host and port, for the app's Config.
    QString host() const;
    // Paths compare without their leading slashes and regardless of case, as the server reads them.
    void drop(const QString &path, Moment moment = Moment::AfterBody);
    // The path's requests and replies pass unchanged again; every path's, without one.
    void restore(const QString &path) { m_dropped.remove(key(path)); }
    void restoreAll() { m_dropped.clear(); }
    // The path's requests reach the server, and its replies wait here until release().
    void hold(const QString &path) { m_heldPaths.insert(key(path)); }
    // As hold(), for the path's next request alone: those after it pass.
    void holdNext(const QString &path) { m_heldOnce.insert(key(path)); }
    // Hands the held replies over, whole, and lets later ones pass.
    void release();
    // Requests of the path whose head came in, dropped or not.
    int received(const QString &path) const { return m_received.value(key(path)); }
    // 2.5 s unless set: a test makes it short, since the late request is still sent on after the app's next answer.
    void setLateDelay(int msec) { m_lateTimer.setInterval(msec); }
    // Late requests of the path that the server has answered.
    int forwardedLate(const QString &path) const { return m_forwardedLate.value(key(path)); }
    // Closes every connection at once, so the server behind can stop without waiting for them; the replies held on
    // them go, and no path is held any more.
    void closeAll();

private:
    static QString key(const QString &path);
    void pass(QTcpSocket *client, QTcpSocket *upstream);
    void answer(QTcpSocket *client, QTcpSocket *upstream);
    void forwardLate();

    QTcpServer m_server;
    quint16 m_targetPort;
    QHash<QString, Moment> m_dropped;
    QHash<QString, int> m_received;
    // Late requests not yet sent on, with their paths; the timer starts with the next request passed on and
    // restarts with every answer passed back.
    QList<std::pair<QString, QByteArray>> m_late;
    QTimer m_lateTimer;
    QHash<QString, int> m_forwardedLate;
    QSet<QString> m_heldPaths;
    QSet<QString> m_heldOnce;
    // What the server answered on each client's connection while its reply is held, and whether it closed since.
    struct HeldReply {
        QByteArray bytes;
        bool closed = false;
    };
    QHash<QTcpSocket *, HeldReply> m_heldReplies;
};
