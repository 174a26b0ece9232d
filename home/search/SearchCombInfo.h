/*
 * Holds one programme hit as text properties that can be filled by name.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One programme hit of a search.
struct SearchCombInfo {
    Q_GADGET
    Q_PROPERTY(QString programme_id MEMBER programme_id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString descriptions MEMBER descriptions)
    Q_PROPERTY(QString name_pinyin MEMBER name_pinyin)
    Q_PROPERTY(QString isAdd MEMBER isAdd)

public:
    QString programme_id;
    QString name;
    QString descriptions;
    QString name_pinyin;
    // A string flag, not a bool: test its text, since even "0" is non-empty.
    QString isAdd;
};
ORBELUNE_MODEL(SearchCombInfo);
