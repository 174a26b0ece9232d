/*
 * Carries one programme's description as text fields that can be reached both as members and,
 * through Q_GADGET, by property name. The figures stay strings and are not converted here.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// A programme's page as the server describes it: introduction, figures and minimum amount.
struct DepostionPlanInfo1 {
    Q_GADGET
    Q_PROPERTY(QString programmeId MEMBER programmeId)
    Q_PROPERTY(QString programmeName MEMBER programmeName)
    Q_PROPERTY(QString introduction MEMBER introduction)
    Q_PROPERTY(QString lastDayProfit MEMBER lastDayProfit)
    Q_PROPERTY(QString monthProfit MEMBER monthProfit)
    Q_PROPERTY(QString sixMonthProfit MEMBER sixMonthProfit)
    Q_PROPERTY(QString countBuy MEMBER countBuy)
    Q_PROPERTY(QString yearRate MEMBER yearRate)
    Q_PROPERTY(QString countCancel MEMBER countCancel)
    Q_PROPERTY(QString minPrice MEMBER minPrice)

public:
    // A member added here also needs its Q_PROPERTY line above, or access by name does not see it.
    QString programmeId;
    QString programmeName;
    QString introduction;
    QString lastDayProfit;
    QString monthProfit;
    QString sixMonthProfit;
    QString countBuy;
    QString yearRate;
    QString countCancel;
    QString minPrice;
};
ORBELUNE_MODEL(DepostionPlanInfo1);
