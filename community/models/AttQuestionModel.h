/*
 * Holds a question and its answer as plain values that Qt's property system can reach by name. The
 * answer sits inside the question as a QVariant, and hasAnswer() tells by the stored type whether
 * it is there.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

// The answer to a question.
struct AnswerModel {
    Q_GADGET
    Q_PROPERTY(QString aid MEMBER aid)
    Q_PROPERTY(QString answer MEMBER answer)
    Q_PROPERTY(QString answer_time MEMBER answer_time)
    Q_PROPERTY(QString user_id MEMBER user_id)
    Q_PROPERTY(QString qid MEMBER qid)
    Q_PROPERTY(QString nickname MEMBER nickname)

public:
    QString aid;
    QString answer;
    QString answer_time;
    QString user_id;
    QString qid;
    QString nickname;
};
ORBELUNE_MODEL(AnswerModel);

// A question put to a user, with its answer when there is one.
struct AttQuestionModel {
    Q_GADGET
    Q_PROPERTY(QString qid MEMBER qid)
    Q_PROPERTY(QString question MEMBER question)
    Q_PROPERTY(QString create_time MEMBER create_time)
    Q_PROPERTY(QString quser_id MEMBER quser_id)
    Q_PROPERTY(QString auser_id MEMBER auser_id)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString headimgurl MEMBER headimgurl)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QVariant answer MEMBER answer)

public:
    QString qid;
    QString question;
    QString create_time;
    QString quser_id;
    QString auser_id;
    QString nickname;
    QString headimgurl;
    QString status;
    // Invalid by default, which counts as no answer.
    QVariant answer;

    // The type must match exactly: an invalid variant, a text or a map gives false. Ask this
    // before value<AnswerModel>(), which returns an empty answer for an unset variant instead of
    // failing.
    bool hasAnswer() const { return answer.metaType() == QMetaType::fromType<AnswerModel>(); }
};
ORBELUNE_MODEL(AttQuestionModel);
