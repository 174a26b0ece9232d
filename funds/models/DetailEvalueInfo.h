/*
 * Carries one estimate point as three strings; nothing here parses or checks them, so a reader
 * must convert them to numbers.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One minute of the intraday estimate.
struct DetailEvalueInfo {
    Q_GADGET
    Q_PROPERTY(QString rate MEMBER rate)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString create_time MEMBER create_time)

public:
    QString rate;
    QString value;
    QString create_time;
};
ORBELUNE_MODEL(DetailEvalueInfo);
