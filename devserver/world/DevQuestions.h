#pragma once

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

// A question put to a user, by whom and when, with its answer.
struct Question {
    QString qid;
    QString asker;
    QString nickname;
    // A path of the web port.
    QString avatar;
    qint64 created = 0;
    QString text;
    // Empty while unanswered.
    QString answer;
};
// The `count` questions put to the user from the `first`, newest first.
QList<Question> page(const DevWorld &world, const QString &asked, qint64 first, qint64 count);
int unanswered(const DevWorld &world, const QString &asked);

} // namespace DevQuestions
