#pragma once

#include <QString>

// The risk level a user's questionnaire gave, as the signed-in user and the replies write it ("risk_level",
// "riskLevel"): a whole number, none until the questionnaire is taken. Read here alone.
class RiskLevel {
public:
    // Beyond: a level above the three the screens name.
    enum Level { None = 0, Conservative = 1, Steady = 2, Aggressive = 3, Beyond = 4 };

    // The level in the text, its whole part; None for empty or unreadable text and anything below 1.
    static Level of(const QString &riskLevel);
    // Whether the user took the questionnaire.
    static bool isTested(const QString &riskLevel) { return of(riskLevel) != None; }
};
