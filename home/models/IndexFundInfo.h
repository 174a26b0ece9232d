/*
 * Describes one recommended fund as text, each field doubling as a property that can be set by
 * name. MoreFundInfo collects these values by subject, while IndexFundsInfo carries them wrapped
 * in a variant list.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One recommended fund, as the what-to-buy and the subject lists show it.
struct IndexFundInfo {
    Q_GADGET
    Q_PROPERTY(QString fund_code MEMBER fund_code)
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString year_income MEMBER year_income)
    Q_PROPERTY(QString maxinum MEMBER maxinum)
    Q_PROPERTY(QString discount MEMBER discount)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)
    Q_PROPERTY(QString subject_name MEMBER subject_name)
    Q_PROPERTY(QString mz_level MEMBER mz_level)
    Q_PROPERTY(QString mz_level_name MEMBER mz_level_name)
    Q_PROPERTY(QString describe MEMBER describe)
    Q_PROPERTY(QString tags MEMBER tags)
    Q_PROPERTY(QString fund_type_name MEMBER fund_type_name)
    Q_PROPERTY(QString style MEMBER style)
    Q_PROPERTY(QString fund_type MEMBER fund_type)
    Q_PROPERTY(QString month_rise_chance_ranking MEMBER month_rise_chance_ranking)
    Q_PROPERTY(QString year_income_ranking MEMBER year_income_ranking)
    Q_PROPERTY(QString same_type_num MEMBER same_type_num)

public:
    QString fund_code;
    QString fund_name;
    QString year_income;
    // The property carries this same spelling. Anything that finds the field by name depends on
    // it, so a corrected spelling would no longer match.
    QString maxinum;
    QString discount;
    QString fund_money_type;
    QString subject_name;
    QString mz_level;
    QString mz_level_name;
    QString describe;
    QString tags;
    QString fund_type_name;
    QString style;
    QString fund_type;
    QString month_rise_chance_ranking;
    QString year_income_ranking;
    QString same_type_num;

    // MoreFundInfo's defaulted comparison needs this operator for its list of funds, and variants
    // holding a fund use it when they are compared.
    friend bool operator==(const IndexFundInfo &, const IndexFundInfo &) = default;
};
ORBELUNE_MODEL(IndexFundInfo);
