#pragma once

#include "account/risk/QuestionOptionModel.h"

#include <QList>
#include <QString>

// One question of the risk questionnaire.
struct QuestionModel {
    QString number;
    QString question;
    QList<QuestionOptionModel> options;

    // The number label as shown; "0、" when the file gives none.
    QString numberLabel() const { return number.isEmpty() ? QStringLiteral("0、") : number; }
    // The key its answer is recorded under: the label without "、".
    QString answerKey() const { return QString(numberLabel()).remove(QStringLiteral("、")); }
};
