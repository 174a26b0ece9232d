#include "devserver/world/PasswordGuesses.h"

#include <algorithm>

namespace {

QString accountKey(PasswordGuesses::Secret secret, const QString &account) {
    return (secret == PasswordGuesses::Secret::SignIn ? QStringLiteral("signin\n") : QStringLiteral("trade\n")) +
           account;
}

QString sourceKey(PasswordGuesses::Secret secret, const QString &account, const QString &source) {
    return accountKey(secret, account) + QLatin1Char('\n') + source;
}

} // namespace

qint64 PasswordGuesses::wait(Secret secret, const QString &account, const QString &source, qint64 now) const {
    const qint64 until = std::max(m_accounts.value(accountKey(secret, account)).until,
                                  m_sources.value(sourceKey(secret, account, source)).until);
    return std::max<qint64>(0, until - now);
}

void PasswordGuesses::tried(Secret secret, const QString &account, const QString &source, bool right, qint64 now) {
    const QString all = accountKey(secret, account);
    const QString one = sourceKey(secret, account, source);
    if (right) {
        m_accounts.remove(all);
        m_sources.remove(one);
        return;
    }
    if (!m_sources.contains(one) && m_sources.size() >= MostSources)
        forgetOldestSource();
    Run &fromSource = m_sources[one];
    fromSource.last = now;
    if (++fromSource.wrong >= FromSource)
        fromSource.until = now + waitAfter(fromSource.wrong, FromSource);
    if (fromSource.wrong > FromSource)
        return;
    Run &fromAll = m_accounts[all];
    fromAll.last = now;
    if (++fromAll.wrong >= FromAll)
        fromAll.until = now + waitAfter(fromAll.wrong, FromAll);
}

qint64 PasswordGuesses::waitAfter(int wrong, int free) {
    const int doublings = std::min(wrong - free, 16);
    return std::min(FirstWait << doublings, LongestWait);
}

void PasswordGuesses::forgetOldestSource() {
    const auto oldest = std::min_element(m_sources.cbegin(), m_sources.cend(),
                                         [](const Run &a, const Run &b) { return a.last < b.last; });
    m_sources.erase(oldest);
}
