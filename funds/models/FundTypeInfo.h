#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

// Header of an ordinary fund; `type` is the list of tags.
struct FundTypeInfo {
    Q_GADGET
    Q_PROPERTY(QString fundId MEMBER fundId)
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString fund_status MEMBER fund_status)
    Q_PROPERTY(QString attention MEMBER attention)
    Q_PROPERTY(QString messageNum MEMBER messageNum)
    Q_PROPERTY(QStringList type MEMBER type)
    Q_PROPERTY(QString last_rise_name MEMBER last_rise_name)
    Q_PROPERTY(QString last_rise MEMBER last_rise)
    Q_PROPERTY(QString week_rise MEMBER week_rise)
    Q_PROPERTY(QString fund_net MEMBER fund_net)
    Q_PROPERTY(QString fund_net_time MEMBER fund_net_time)
    Q_PROPERTY(QString year_num MEMBER year_num)
    Q_PROPERTY(QString year_income MEMBER year_income)
    Q_PROPERTY(QString income_curr_ranking MEMBER income_curr_ranking)
    Q_PROPERTY(QString income_max_ranking MEMBER income_max_ranking)
    Q_PROPERTY(QString month_rise_chance MEMBER month_rise_chance)
    Q_PROPERTY(QString rise_curr_ranking MEMBER rise_curr_ranking)
    Q_PROPERTY(QString rise_max_ranking MEMBER rise_max_ranking)
    Q_PROPERTY(QString maxinum MEMBER maxinum)
    Q_PROPERTY(QString FNVSUM MEMBER FNVSUM)
    Q_PROPERTY(QString ta_name MEMBER ta_name)
    Q_PROPERTY(QString manager_name MEMBER manager_name)
    Q_PROPERTY(QString fee_rate MEMBER fee_rate)
    Q_PROPERTY(QString old_rate MEMBER old_rate)
    Q_PROPERTY(QString fund_type MEMBER fund_type)
    Q_PROPERTY(QString risk_level MEMBER risk_level)
    Q_PROPERTY(QString mz_level MEMBER mz_level)
    Q_PROPERTY(QString id_number MEMBER id_number)
    Q_PROPERTY(QString min_price MEMBER min_price)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)

public:
    QString fundId;
    QString fund_name;
    QString fund_status;
    QString attention;
    QString messageNum;
    QStringList type;
    QString last_rise_name;
    QString last_rise;
    QString week_rise;
    QString fund_net;
    QString fund_net_time;
    QString year_num;
    QString year_income;
    QString income_curr_ranking;
    QString income_max_ranking;
    QString month_rise_chance;
    QString rise_curr_ranking;
    QString rise_max_ranking;
    QString maxinum;
    QString FNVSUM;
    QString ta_name;
    QString manager_name;
    QString fee_rate;
    QString old_rate;
    QString fund_type;
    QString risk_level;
    QString mz_level;
    QString id_number;
    QString min_price;
    QString fund_money_type;
};
ORBELUNE_MODEL(FundTypeInfo);
