/*
 * Carries a row's name, code and share as text; because stockCode stays a string, the leading
 * zeros of a code such as "000001" survive.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One holding row of the portfolio.
struct TenStockInfo {
    Q_GADGET
    Q_PROPERTY(QString stockName MEMBER stockName)
    Q_PROPERTY(QString pctnv MEMBER pctnv)
    Q_PROPERTY(QString stockCode MEMBER stockCode)

public:
    QString stockName;
    QString pctnv;
    QString stockCode;
};
ORBELUNE_MODEL(TenStockInfo);
