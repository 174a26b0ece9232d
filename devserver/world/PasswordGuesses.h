#pragma once

#include <QHash>
#include <QString>

// The wrong tries at one secret of one holder and the waits they earn, so that no one tries one password after
// another, while another's guesses hold the owner back for a while at most. Each account keeps its own for its
// sign-in and its trade password, as does the SMS code of a number no account holds yet (NumberGuesses); they are
// counted for each source (the address its requests come from) on its own and for the holder as a whole; whatever
// else proves the owner on the way to a secret (a code, a card's number) counts with that secret's wrong tries:
//   - after FromSource wrong ones in a row from one source, that source waits FirstWait before its next try, twice as
//     long after each further wrong one, never longer than LongestWait;
//   - the wrong ones each source made before its first wait count for the holder too: after FromAll of them, every
//     source waits, growing in the same steps. One source alone never makes the others wait.
// A try during a wait is refused unchecked and counts nothing; the right password ends the holder's count and that
// source's. The waits run on the world's clock.
class PasswordGuesses {
public:
    enum class Secret { SignIn, Trade };

    static constexpr int FromSource = 5;
    static constexpr int FromAll = 20;
    static constexpr qint64 FirstWait = 60;
    static constexpr qint64 LongestWait = 30 * 60;
    // The most sources counted at once; past it the one whose last wrong try is oldest is forgotten. The holder's
    // whole count holds the bound on its own: a source forgotten is counted again from its next wrong try, which the
    // holder's wait lets through once at most.
    static constexpr qsizetype MostSources = FromAll;

    // Seconds `source` must still wait before it may try the secret; 0 when it may now.
    qint64 wait(const QString &source, qint64 now) const;
    // The outcome of a try the wait let through.
    void tried(const QString &source, bool right, qint64 now);

    bool isEmpty() const { return m_all.wrong == 0 && m_sources.isEmpty(); }
    // When the last wrong try was counted.
    qint64 last() const { return m_all.last; }

    // As the world keeps it with its holder (empty when nothing is counted), and back.
    QString stored() const;
    static PasswordGuesses fromStored(const QString &stored);

private:
    struct Run {
        int wrong = 0;
        qint64 until = 0;
        qint64 last = 0;
    };
    static qint64 waitAfter(int wrong, int free);

    Run m_all;
    QHash<QString, Run> m_sources;
};
