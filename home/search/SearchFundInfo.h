/*
 * Carries one fund hit from the search reply to the result rows and on to whoever asked for a
 * pick. The text fields are properties and can be filled by name, whereas the chips need a
 * separate step.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

// One fund hit of a search; the fund picker hands it back to the editors.
struct SearchFundInfo {
    Q_GADGET
    Q_PROPERTY(QString fund_id MEMBER fund_id)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString fCode MEMBER fCode)
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString fund_name_pinyin MEMBER fund_name_pinyin)
    Q_PROPERTY(QString fund_type MEMBER fund_type)
    Q_PROPERTY(QString fund_type_first_name MEMBER fund_type_first_name)
    Q_PROPERTY(QString fund_type_second_name MEMBER fund_type_second_name)
    Q_PROPERTY(QString manager_name MEMBER manager_name)
    Q_PROPERTY(QString ta_name MEMBER ta_name)
    Q_PROPERTY(QString level MEMBER level)
    Q_PROPERTY(QString notion MEMBER notion)
    Q_PROPERTY(QString isAdd MEMBER isAdd)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)

public:
    QString fund_id;
    QString code;
    // Stored apart from `code`, with nothing here keeping the two equal.
    QString fCode;
    QString fund_name;
    QString fund_name_pinyin;
    QString fund_type;
    QString fund_type_first_name;
    QString fund_type_second_name;
    QString manager_name;
    QString ta_name;
    QString level;
    QString notion;
    QString isAdd;
    QString fund_money_type;
    // The reply's "label" texts, drawn as chips.
    QStringList label;
};
// `label` has no Q_PROPERTY, so code that copies a fund through its properties loses the chips;
// FundSearchViewController::processTask appends them after the mapping.
ORBELUNE_MODEL(SearchFundInfo);
