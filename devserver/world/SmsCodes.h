#pragma once

#include <QHash>
#include <QString>

#include <deque>

// The SMS codes sent and not yet used, by number: a code is good once, for Life seconds of the world's clock from its
// sending, and a code sent again to a number replaces the one before. What is kept stays bounded: codes expire as the
// clock passes them, and past MostKept the oldest is forgotten, so a stream of requests for new numbers costs what
// the last few minutes' worth does.
class SmsCodes {
public:
    static constexpr qint64 Life = 10 * 60;
    static constexpr qsizetype MostKept = 10000;

    void sent(const QString &phone, qint64 now);
    // Whether a code sent to `phone` is still good at `now`; it is then used up.
    bool take(const QString &phone, qint64 now);
    // How many codes are kept.
    qsizetype kept() const { return m_sentAt.size(); }

private:
    void forgetExpired(qint64 now);
    void forgetOldest();

    QHash<QString, qint64> m_sentAt;
    // Each sending in its order, the oldest first; one a later sending to its number replaced is skipped as it goes.
    std::deque<std::pair<QString, qint64>> m_order;
};
