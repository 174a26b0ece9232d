#pragma once

#include "devserver/world/PasswordGuesses.h"

#include <QHash>
#include <QString>

// The wrong SMS codes tried for numbers no account holds yet, each number's counted as a password's are
// (PasswordGuesses). Anyone may try any number, so what is kept is bounded: past MostCounted numbers, the older half
// by their last wrong try is forgotten at once, a pass over them for every MostCounted / 2 new numbers. An account's
// own wrong tries are kept with the account, which no flood of numbers reaches.
class NumberGuesses {
public:
    static constexpr qsizetype MostCounted = 10000;

    // The count of `number`, begun when it has none; it holds until the next call.
    PasswordGuesses &of(const QString &number);
    // Forgets the number's count once nothing is counted in it.
    void settle(const QString &number);

private:
    void forgetOlderHalf();

    QHash<QString, PasswordGuesses> m_numbers;
};
