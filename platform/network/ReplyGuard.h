#pragma once

#include <QObject>

class QNetworkReply;

// Bounds one reply in time and size: it is aborted when it has not finished within the deadline counted from
// sending (a slow drip keeps a transfer time-out from firing, not this), or as soon as its announced length or
// the bytes that have arrived pass the cap. The guard lives and dies with its reply.
class ReplyGuard : public QObject {
    Q_OBJECT
public:
    enum class Breach { None, Deadline, Size };

    static ReplyGuard *watch(QNetworkReply *reply, int deadlineMs, qint64 maxSize);

    // Read in the reply's finished handler: why it was cut off, if it was. A reply that finished with more than the
    // cap waiting to be read counts as too large too.
    Breach breach() const;
    QString breachText() const;

private:
    ReplyGuard(QNetworkReply *reply, int deadlineMs, qint64 maxSize);
    void stop(Breach breach);

    QNetworkReply *m_reply;
    qint64 m_maxSize;
    Breach m_breach = Breach::None;
};
