#include "devserver/world/PasswordRule.h"

#include <QRegularExpression>

// Anchored as a whole: "$" alone would also let a password end in a line break.
bool PasswordRule::isSignInPassword(const QString &password) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"[@A-Za-z0-9!#$%^&*.~]{6,18}"));
    return pattern.match(password).hasMatch();
}

bool PasswordRule::isTradePassword(const QString &password) {
    static const QRegularExpression sixDigits(QRegularExpression::anchoredPattern(u"[0-9]{6}"));
    return sixDigits.match(password).hasMatch();
}
