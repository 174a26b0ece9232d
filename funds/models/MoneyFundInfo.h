#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One point of a money fund's yield chart. DATE arrives as seconds since 1970 and is kept as the day's text.
struct MoneyFundInfo {
    Q_GADGET
    Q_PROPERTY(QString DATE MEMBER DATE WRITE setDATE)
    Q_PROPERTY(QString PERNAV MEMBER PERNAV)
    Q_PROPERTY(QString YIELD7DAY MEMBER YIELD7DAY)

public:
    // Stores the day of the given instant as "yyyy-MM-dd" in the device's time zone; a missing or unreadable
    // time gives "--" rather than the first day of 1970.
    void setDATE(const QString &seconds);

    QString DATE;
    QString PERNAV;
    QString YIELD7DAY;
};
ORBELUNE_MODEL(MoneyFundInfo);
