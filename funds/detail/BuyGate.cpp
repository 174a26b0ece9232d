/*
 * Decides which step still stands between a user and a purchase. The checks run in a fixed order,
 * sign-in, then identity card, then risk level, and the first one that fails is the answer.
 */
#include "funds/detail/BuyGate.h"

#include "core/session/MobileSession.h"
#include "core/session/User.h"

BuyGate::Gate BuyGate::check(const MobileSession *session) {
    const User *user = session->user();
    return check(session->isLogin(), user->id_card, user->risk_level);
}

BuyGate::Gate BuyGate::check(bool isLogin, const QString &idCard, const QString &riskLevel) {
    if (!isLogin)
        return SignIn;
    if (idCard.trimmed().isEmpty())
        return RealName;
    if (!hasRiskLevel(riskLevel))
        return RiskTest;
    return Passed;
}

// Empty or non-numeric text fails the conversion and counts as no level, as does any number below
// 1.
bool BuyGate::hasRiskLevel(const QString &riskLevel) {
    bool ok = false;
    const double level = riskLevel.toDouble(&ok);
    return ok && level >= 1;
}
