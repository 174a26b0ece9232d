#pragma once

#include <QString>
#include <QStringList>

// One fact of a fund's header: the property and the field it fills under one name, so a key cannot fill another
// fact's field.
#define ORBELUNE_FUND_HEADER_FACT(Type, name)                                                                          \
    Q_PROPERTY(Type name MEMBER name)                                                                                  \
public:                                                                                                                \
    Type name;

// The facts an ordinary and a money fund's headers both carry, named once for the two. The mapper sets only what a
// model's class itself declares, so each header declares them in its own body, after Q_GADGET, rather than
// inheriting them; `type` is the list of tags.
#define ORBELUNE_FUND_HEADER_FACTS                                                                                     \
    ORBELUNE_FUND_HEADER_FACT(QString, fundId)                                                                         \
    ORBELUNE_FUND_HEADER_FACT(QString, fund_name)                                                                      \
    ORBELUNE_FUND_HEADER_FACT(QString, fund_status)                                                                    \
    ORBELUNE_FUND_HEADER_FACT(QString, attention)                                                                      \
    ORBELUNE_FUND_HEADER_FACT(QString, messageNum)                                                                     \
    ORBELUNE_FUND_HEADER_FACT(QStringList, type)                                                                       \
    ORBELUNE_FUND_HEADER_FACT(QString, year_num)                                                                       \
    ORBELUNE_FUND_HEADER_FACT(QString, ta_name)                                                                        \
    ORBELUNE_FUND_HEADER_FACT(QString, manager_name)                                                                   \
    ORBELUNE_FUND_HEADER_FACT(QString, fund_type)                                                                      \
    ORBELUNE_FUND_HEADER_FACT(QString, risk_level)                                                                     \
    ORBELUNE_FUND_HEADER_FACT(QString, last_rise)                                                                      \
    ORBELUNE_FUND_HEADER_FACT(QString, week_rise)                                                                      \
    ORBELUNE_FUND_HEADER_FACT(QString, fund_net)                                                                       \
    ORBELUNE_FUND_HEADER_FACT(QString, year_income)                                                                    \
    ORBELUNE_FUND_HEADER_FACT(QString, maxinum)                                                                        \
    ORBELUNE_FUND_HEADER_FACT(QString, income_curr_ranking)                                                            \
    ORBELUNE_FUND_HEADER_FACT(QString, income_max_ranking)                                                             \
    ORBELUNE_FUND_HEADER_FACT(QString, month_rise_chance)                                                              \
    ORBELUNE_FUND_HEADER_FACT(QString, rise_curr_ranking)                                                              \
    ORBELUNE_FUND_HEADER_FACT(QString, rise_max_ranking)                                                               \
    ORBELUNE_FUND_HEADER_FACT(QString, fund_money_type)                                                                \
    ORBELUNE_FUND_HEADER_FACT(QString, id_number)
