/*
 * Hands out each number's count of wrong tries and bounds how many are kept. Asking for a count
 * creates it, so settle drops one with nothing in it.
 */
#include "devserver/world/NumberGuesses.h"

#include <QList>

#include <algorithm>

PasswordGuesses &NumberGuesses::of(const QString &number) {
    if (!m_numbers.contains(number) && m_numbers.size() >= MostCounted)
        forgetOlderHalf();
    // Looked up after the pass, since a removal could invalidate the reference.
    return m_numbers[number];
}

void NumberGuesses::settle(const QString &number) {
    const auto found = m_numbers.constFind(number);
    if (found != m_numbers.cend() && found->isEmpty())
        m_numbers.erase(found);
}

void NumberGuesses::forgetOlderHalf() {
    QList<qint64> lasts;
    lasts.reserve(m_numbers.size());
    for (const PasswordGuesses &guesses : std::as_const(m_numbers))
        lasts.append(guesses.last());
    const auto middle = lasts.begin() + lasts.size() / 2;
    std::nth_element(lasts.begin(), middle, lasts.end());
    const qint64 median = *middle;
    // Strictly below the median: with last tries at 1 to 10000 it is 5001, and 5000 numbers go.
    m_numbers.removeIf([median](const auto &entry) { return entry.value().last() < median; });
    // Numbers last tried in the same second as the median go too when they alone would keep the table full.
    if (m_numbers.size() >= MostCounted)
        m_numbers.removeIf([median](const auto &entry) { return entry.value().last() <= median; });
}
