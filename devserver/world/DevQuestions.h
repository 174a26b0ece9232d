#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

class DevWorld;

// The questions users put to one another, each with the answer of the user asked once they gave one.
namespace DevQuestions {

void add(DevWorld &world, const QString &asker, const QString &asked, const QString &text);
// The user a question was put to; null when there is no such question.
QString askedOf(const DevWorld &world, const QString &qid);
void answer(DevWorld &world, const QString &qid, const QString &text);
void remove(DevWorld &world, const QString &qid);

// One page of the questions put to the user, newest first: "qid", "asker" with their "nickname" and "avatar",
// "created", "text" and "answer" (empty while unanswered).
QList<QJsonObject> page(const DevWorld &world, const QString &asked, int page, int pageSize);
int unanswered(const DevWorld &world, const QString &asked);

} // namespace DevQuestions
