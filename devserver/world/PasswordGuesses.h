#pragma once

#include <QHash>
#include <QString>

// Wrong passwords in a row and the waits they earn, so that no one tries one password after another, while another's
// guesses hold the owner back for a while at most. Each account's sign-in and trade password are counted apart, as is
// the SMS code of a number no account holds yet (by the number), for each source (the address its requests come from)
// on its own and for the account as a whole; whatever else proves the owner on the way to a secret (a code, a card's
// number) counts with that secret's wrong tries:
//   - after FromSource wrong ones in a row from one source, that source waits FirstWait before its next try, twice as
//     long after each further wrong one, never longer than LongestWait;
//   - the wrong ones each source made before its first wait count for the account too: after FromAll of them, every
//     source waits, growing in the same steps. One source alone never makes the others wait.
// A try during a wait is refused unchecked and counts nothing; the right password ends the account's count and that
// source's. The waits run on the world's clock.
class PasswordGuesses {
public:
    enum class Secret { SignIn, Trade, Number };

    static constexpr int FromSource = 5;
    static constexpr int FromAll = 20;
    static constexpr qint64 FirstWait = 60;
    static constexpr qint64 LongestWait = 30 * 60;
    // The most sources, and the most accounts, counted at once; past it the one whose last wrong try is oldest is
    // forgotten.
    static constexpr qsizetype MostCounted = 10000;

    // Seconds `source` must still wait before it may try the account's secret; 0 when it may now.
    qint64 wait(Secret secret, const QString &account, const QString &source, qint64 now) const;
    // The outcome of a try the wait let through.
    void tried(Secret secret, const QString &account, const QString &source, bool right, qint64 now);

private:
    struct Run {
        int wrong = 0;
        qint64 until = 0;
        qint64 last = 0;
    };
    static qint64 waitAfter(int wrong, int free);
    static void forgetOldest(QHash<QString, Run> &runs);

    // By secret and account, then by source as well.
    QHash<QString, Run> m_accounts;
    QHash<QString, Run> m_sources;
};
