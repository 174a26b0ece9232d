#pragma once

#include "platform/Network.h"

#include <QObject>

class QNetworkReply;

// Bounds one reply in time and size: it is aborted when no byte came for the transfer time-out, counted from the
// moment the whole request went out, so a request a busy machine was slow to send is never given up before it is
// sent; when it has not finished within the deadline counted from sending (a slow drip keeps the transfer time-out
// from firing, not this); or as soon as its announced length or the bytes that have arrived pass the cap. The guard
// lives and dies with its reply.
class ReplyGuard : public QObject {
    Q_OBJECT
public:
    enum class Breach { None, Silence, Deadline, Size };

    static ReplyGuard *watch(QNetworkReply *reply, const Network::Limits &limits);

    // Read in the reply's finished handler: why it was cut off, if it was. A reply that finished with more than the
    // cap waiting to be read counts as too large too.
    Breach breach() const;
    QString breachText() const;

private:
    ReplyGuard(QNetworkReply *reply, const Network::Limits &limits);
    void stop(Breach breach);

    QNetworkReply *m_reply;
    qint64 m_maxSize;
    Breach m_breach = Breach::None;
};
