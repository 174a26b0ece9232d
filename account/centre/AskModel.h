#pragma once

#include <QMetaType>
#include <QString>

// One question of the FAQ with its answer; the heights are measured when the list arrives.
struct AskModel {
    Q_GADGET
    Q_PROPERTY(QString ask MEMBER ask)
    Q_PROPERTY(QString answer MEMBER answer)
public:
    QString ask;
    QString answer;
    qreal askHeight = 0;
    qreal answerHeight = 0;
};
Q_DECLARE_METATYPE(AskModel)
