/*
 * Aborts a reply that takes too long, falls silent or grows too large, and remembers which limit
 * it broke. The guard is a child of the reply and is deleted with it. Callers must ask for the
 * breach before reading the body, because the final size check counts the bytes still unread.
 */
#include "platform/network/ReplyGuard.h"

#include <QNetworkReply>
#include <QTimer>

ReplyGuard *ReplyGuard::watch(QNetworkReply *reply, const Network::Limits &limits) {
    return new ReplyGuard(reply, limits);
}

ReplyGuard::ReplyGuard(QNetworkReply *reply, const Network::Limits &limits)
    : QObject(reply)
    , m_reply(reply)
    , m_maxSize(limits.maxSize) {
    auto *deadline = new QTimer(this);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this] { stop(Breach::Deadline); });
    connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
    deadline->start(limits.deadline);
    // Restarted by every byte that arrives; a request sent again after a redirect starts it afresh.
    auto *silence = new QTimer(this);
    silence->setSingleShot(true);
    silence->setInterval(limits.transferTimeout);
    connect(silence, &QTimer::timeout, this, [this] { stop(Breach::Silence); });
    // Until the request has been sent, only the deadline limits the wait.
    connect(reply, &QNetworkReply::requestSent, silence, qOverload<>(&QTimer::start));
    connect(reply, &QNetworkReply::downloadProgress, silence, [silence] {
        // Late progress must not start a stopped timer again.
        if (silence->isActive())
            silence->start();
    });
    connect(reply, &QNetworkReply::finished, silence, &QTimer::stop);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        // A missing length reads as 0 and passes, leaving the check to the chunks. With a limit of
        // 1000, a stated 1000 passes and 1001 stops.
        if (m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_maxSize)
            stop(Breach::Size);
    });
    // Checked on every chunk: the progress signal is throttled and may first fire with the whole body.
    connect(reply, &QNetworkReply::readyRead, this, [this] {
        if (m_reply->bytesAvailable() > m_maxSize)
            stop(Breach::Size);
    });
}

void ReplyGuard::stop(Breach breach) {
    if (m_reply->isFinished())
        return;
    // Set before the abort, whose finished handlers already ask for it.
    m_breach = breach;
    m_reply->abort();
}

ReplyGuard::Breach ReplyGuard::breach() const {
    // Catches a body that finished before a check could stop it.
    if (m_breach == Breach::None && m_reply->bytesAvailable() > m_maxSize)
        return Breach::Size;
    return m_breach;
}

QString ReplyGuard::breachText() const {
    switch (breach()) {
    case Breach::Silence:
    case Breach::Deadline:
        return QStringLiteral("the reply timed out");
    case Breach::Size:
        return QStringLiteral("the reply is too large");
    case Breach::None:
        break;
    }
    return QString();
}
