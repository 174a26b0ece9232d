#pragma once

#include <QString>

class MobileSession;
class User;

// The one check before money moves: signed in, real-name authentication done, and a risk level of at least 1.
// The first gate not passed is the one to open.
class BuyGate {
public:
    enum Gate { SignIn, RealName, RiskTest, Passed };

    static Gate check(const MobileSession *session);
    static Gate check(bool isLogin, const QString &idCard, const QString &riskLevel);

    // The one test of real-name authentication every screen uses: an ID card number of at least two characters,
    // blanks aside, is on record.
    static bool isRealNameAuthenticated(const User *user);
    static bool isRealNameAuthenticated(const QString &idCard);

    // What the alert of a stopping gate says, and its button that opens the gate's screen.
    static QString alertMessage(Gate gate);
    static QString alertButton(Gate gate);
};
