#include "devserver/world/PasswordGuesses.h"

#include <algorithm>

namespace {

QString accountKey(PasswordGuesses::Secret secret, const QString &account) {
    switch (secret) {
    case PasswordGuesses::Secret::SignIn:
        return QStringLiteral("signin\n") + account;
    case PasswordGuesses::Secret::Trade:
        return QStringLiteral("trade\n") + account;
    case PasswordGuesses::Secret::Number:
        break;
    }
    return QStringLiteral("number\n") + account;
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
    if (!m_sources.contains(one) && m_sources.size() >= MostCounted)
        forgetOldest(m_sources);
    Run &fromSource = m_sources[one];
    fromSource.last = now;
    if (++fromSource.wrong >= FromSource)
        fromSource.until = now + waitAfter(fromSource.wrong, FromSource);
    if (fromSource.wrong > FromSource)
        return;
    if (!m_accounts.contains(all) && m_accounts.size() >= MostCounted)
        forgetOldest(m_accounts);
    Run &fromAll = m_accounts[all];
    fromAll.last = now;
    if (++fromAll.wrong >= FromAll)
        fromAll.until = now + waitAfter(fromAll.wrong, FromAll);
}

qint64 PasswordGuesses::waitAfter(int wrong, int free) {
    const int doublings = std::min(wrong - free, 16);
    return std::min(FirstWait << doublings, LongestWait);
}

void PasswordGuesses::forgetOldest(QHash<QString, Run> &runs) {
    const auto oldest =
        std::min_element(runs.cbegin(), runs.cend(), [](const Run &a, const Run &b) { return a.last < b.last; });
    runs.erase(oldest);
}
