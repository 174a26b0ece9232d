#pragma once

#include "programmes/models/CaseModel.h"

#include <QList>
#include <QString>

// One day of the programme orders' profit: the day's total and each order's share of it.
struct ProfitDetailModel {
    QString date;
    QString dayProfit;
    // The orders of that day, their profit of the day in `profit`.
    QList<CaseModel> childs;
    QString HS300Profit;
    QString programmeProfit;
};
