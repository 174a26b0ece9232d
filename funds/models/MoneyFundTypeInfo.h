#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

// Header of a money fund; `type` is the list of tags.
struct MoneyFundTypeInfo {
    Q_GADGET
    Q_PROPERTY(QString fundId MEMBER fundId)
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString fund_status MEMBER fund_status)
    Q_PROPERTY(QString attention MEMBER attention)
    Q_PROPERTY(QString messageNum MEMBER messageNum)
    Q_PROPERTY(QStringList type MEMBER type)
    Q_PROPERTY(QString year_num MEMBER year_num)
    Q_PROPERTY(QString ta_name MEMBER ta_name)
    Q_PROPERTY(QString manager_name MEMBER manager_name)
    Q_PROPERTY(QString fundCode MEMBER fundCode)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString fund_type MEMBER fund_type)
    Q_PROPERTY(QString risk_level MEMBER risk_level)
    Q_PROPERTY(QString last_rise MEMBER last_rise)
    Q_PROPERTY(QString week_rise MEMBER week_rise)
    Q_PROPERTY(QString fund_net MEMBER fund_net)
    Q_PROPERTY(QString year_income MEMBER year_income)
    Q_PROPERTY(QString maxinum MEMBER maxinum)
    Q_PROPERTY(QString income_max_ranking MEMBER income_max_ranking)
    Q_PROPERTY(QString income_curr_ranking MEMBER income_curr_ranking)
    Q_PROPERTY(QString month_rise_chance MEMBER month_rise_chance)
    Q_PROPERTY(QString rise_max_ranking MEMBER rise_max_ranking)
    Q_PROPERTY(QString rise_curr_ranking MEMBER rise_curr_ranking)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)
    Q_PROPERTY(QString id_number MEMBER id_number)

public:
    QString fundId;
    QString fund_name;
    QString fund_status;
    QString attention;
    QString messageNum;
    QStringList type;
    QString year_num;
    QString ta_name;
    QString manager_name;
    QString fundCode;
    QString code;
    QString fund_type;
    QString risk_level;
    QString last_rise;
    QString week_rise;
    QString fund_net;
    QString year_income;
    QString maxinum;
    QString income_max_ranking;
    QString income_curr_ranking;
    QString month_rise_chance;
    QString rise_max_ranking;
    QString rise_curr_ranking;
    QString fund_money_type;
    QString id_number;
};
ORBELUNE_MODEL(MoneyFundTypeInfo);
