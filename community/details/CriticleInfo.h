/*
 * Holds one critique or reply as strings that can be reached by name, and derives the text a row
 * shows. Counts and flags stay strings, so code that calculates with them converts them first.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QString>

// A fund critique, or one reply to it.
struct CriticleInfo {
    // Only members with a Q_PROPERTY line can be found by name through the meta-object, so a new
    // field needs both.
    Q_GADGET
    Q_PROPERTY(QString comment_id MEMBER comment_id)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString obj_id MEMBER obj_id)
    Q_PROPERTY(QString pid MEMBER pid)
    Q_PROPERTY(QString uid MEMBER uid)
    Q_PROPERTY(QString comment_cnt MEMBER comment_cnt)
    Q_PROPERTY(QString praise_cnt MEMBER praise_cnt)
    Q_PROPERTY(QString create_time MEMBER create_time)
    Q_PROPERTY(QString reply_user_id MEMBER reply_user_id)
    Q_PROPERTY(QString reply_comment_id MEMBER reply_comment_id)
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString headimgurl MEMBER headimgurl)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString haveZan MEMBER haveZan)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString replyNickname MEMBER replyNickname)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)

public:
    QString comment_id;
    QString content;
    QString obj_id;
    QString pid;
    QString uid;
    QString comment_cnt;
    QString praise_cnt;
    QString create_time;
    QString reply_user_id;
    QString reply_comment_id;
    QString fund_name;
    QString headimgurl;
    QString nickname;
    QString haveZan;
    QString code;
    QString replyNickname;
    QString fund_money_type;

    // A reply to another reply shows "@nickname " first.
    QString shownText() const {
        // An empty id and "0" both mean that no other reply is answered. With the id "7", the
        // nickname "Ann" and the content "Yes" the text is "@Ann Yes".
        const bool answersReply = !reply_comment_id.isEmpty() && reply_comment_id != QLatin1String("0");
        return answersReply ? QStringLiteral("@%1 %2").arg(replyNickname, content) : content;
    }

    // Every field counts, so two copies of one reply with different praise counts are not equal.
    friend bool operator==(const CriticleInfo &, const CriticleInfo &) = default;
};
ORBELUNE_MODEL(CriticleInfo);
