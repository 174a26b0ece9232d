/*
 * Works out which step a user must still complete before buying. The session form of check() only
 * picks three values out of the session and its user, and the other form decides on them alone.
 * The session must not be null.
 */
#include "core/session/BuyGate.h"

#include "core/session/MobileSession.h"
#include "core/session/RiskLevel.h"
#include "core/session/User.h"

BuyGate::Gate BuyGate::check(const MobileSession *session) {
    const User *user = session->user();
    return check(session->isLogin(), user->id_card, user->risk_level);
}

BuyGate::Gate BuyGate::check(bool isLogin, const QString &idCard, const QString &riskLevel) {
    // The order matters, because the first failure is returned: a signed-out user gets SignIn even
    // when the card and risk level are also missing.
    if (!isLogin)
        return SignIn;
    if (!isRealNameAuthenticated(idCard))
        return RealName;
    if (!RiskLevel::isTested(riskLevel))
        return RiskTest;
    return Passed;
}

bool BuyGate::isRealNameAuthenticated(const User *user) {
    return isRealNameAuthenticated(user->id_card);
}

bool BuyGate::isRealNameAuthenticated(const QString &idCard) {
    return idCard.trimmed().size() >= 2;
}

// Has wording for RealName and RiskTest only; any other gate would get the risk text, so callers
// handle SignIn and Passed themselves.
QString BuyGate::alertMessage(Gate gate) {
    return gate == RealName ? QStringLiteral("您还未实名认证,请先实名认证再购买")
                            : QStringLiteral("您还未进行风险评测,请先进行风险评测再购买");
}

QString BuyGate::alertButton(Gate gate) {
    return gate == RealName ? QStringLiteral("确认") : QStringLiteral("评测");
}
