#pragma once

#include <QString>
#include <QVariantMap>

// What the fund page hands to the critique list. Every key is always present; a value the page does not know
// travels as the empty text.
class CritiqueHandOver {
public:
    static QVariantMap make(const QString &fundId, const QString &fundName, const QString &fundCode,
                            const QString &fundMoneyType);
};
