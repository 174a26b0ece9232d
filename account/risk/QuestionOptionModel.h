#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One answer of a question, as the question file lists it.
struct QuestionOptionModel {
    Q_GADGET
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString choose MEMBER choose)
    Q_PROPERTY(QString option MEMBER option)
    Q_PROPERTY(QString score MEMBER score)

public:
    QString number;
    QString choose;
    QString option;
    QString score;
    // The row height worked out on screen.
    qreal cellHeight = 0;
};
ORBELUNE_MODEL(QuestionOptionModel);
