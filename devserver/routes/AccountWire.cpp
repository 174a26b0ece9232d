/*
 * Masks card and identity numbers for display, working on the text alone and keeping no state.
 */
#include "devserver/routes/AccountWire.h"

QString AccountWire::printedCard(const QString &number) {
    if (number.isEmpty())
        return number;
    return QStringLiteral("**** **** **** ") + (number.size() > 4 ? number.right(4) : QStringLiteral("****"));
}

QString AccountWire::printedIdentity(const QString &number) {
    if (number.size() >= 18)
        return number.left(10) + QStringLiteral("*******") + number.right(5);
    // Ten characters keep three at each end around four stars; one or two become stars alone.
    const qsizetype kept = number.size() / 3;
    return number.left(kept) + QString(number.size() - 2 * kept, u'*') + number.right(kept);
}
