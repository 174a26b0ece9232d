/*
 * Holds one watch-list item and keeps its code and figures from being blank. The member defaults
 * cover keys that are never written, and the setters cover values written as null or empty.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One watch-list item, a fund or a programme (then `code` is the programme's id). Figures the server leaves out,
// null or empty read as "0", a missing code too.
struct OptionFundModel {
    // A property with WRITE stores through its setter, while `name` and `fund_money_type` are
    // written straight to the member and can stay empty.
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString code MEMBER code WRITE setCode)
    Q_PROPERTY(QString fund_net MEMBER fund_net WRITE setFund_net)
    Q_PROPERTY(QString last_rise MEMBER last_rise WRITE setLast_rise)
    Q_PROPERTY(QString month_rise MEMBER month_rise WRITE setMonth_rise)
    Q_PROPERTY(QString year_rate MEMBER year_rate WRITE setYear_rate)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)

public:
    void setCode(const QString &value) { code = orZero(value); }
    void setFund_net(const QString &value) { fund_net = orZero(value); }
    void setLast_rise(const QString &value) { last_rise = orZero(value); }
    void setMonth_rise(const QString &value) { month_rise = orZero(value); }
    void setYear_rate(const QString &value) { year_rate = orZero(value); }

    QString name;
    QString code = QStringLiteral("0");
    // The member is public, so assigning it directly skips the "0" fallback; use the setter for
    // outside values.
    QString fund_net = QStringLiteral("0");
    QString last_rise = QStringLiteral("0");
    QString month_rise = QStringLiteral("0");
    QString year_rate = QStringLiteral("0");
    QString fund_money_type;

    friend bool operator==(const OptionFundModel &, const OptionFundModel &) = default;

private:
    // A null QString is also empty: "" gives "0", while "1.23" or "0.00" passes through unchanged.
    static QString orZero(const QString &value) { return value.isEmpty() ? QStringLiteral("0") : value; }
};
ORBELUNE_MODEL(OptionFundModel);
