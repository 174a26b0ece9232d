/*
 * m_sentAt holds the code that stands for a number, while m_order lists sendings by age, including
 * ones since used or replaced.
 */
#include "devserver/world/SmsCodes.h"

void SmsCodes::sent(const QString &phone, qint64 now) {
    forgetExpired(now);
    m_sentAt.insert(phone, now);
    m_order.emplace_back(phone, now);
    while (qsizetype(m_order.size()) > MostKept)
        forgetOldest();
}

bool SmsCodes::take(const QString &phone, qint64 now) {
    forgetExpired(now);
    const auto code = m_sentAt.constFind(phone);
    if (code == m_sentAt.cend())
        return false;
    const bool good = now - *code < Life;
    m_sentAt.erase(code);
    return good;
}

void SmsCodes::forgetExpired(qint64 now) {
    while (!m_order.empty() && now - m_order.front().second >= Life)
        forgetOldest();
}

void SmsCodes::forgetOldest() {
    const auto &[phone, at] = m_order.front();
    // A differing time means a newer code stands for the number, and it must stay.
    if (m_sentAt.value(phone, -1) == at)
        m_sentAt.remove(phone);
    // Popped last, since phone and at refer into the front entry.
    m_order.pop_front();
}
