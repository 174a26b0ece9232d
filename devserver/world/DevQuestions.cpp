/*
 * Keeps questions and their answers as rows of one table, where an empty answer marks a question
 * as open. Question numbers arrive as text and pass through number() before they reach SQL, so
 * askedOf(), answer() and remove() agree on which texts name a question.
 */
#include "devserver/world/DevQuestions.h"

#include "devserver/money/DevNumber.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

using JsonField::field;

void DevQuestions::add(DevWorld &world, const QString &asker, const QString &asked, const QString &text) {
    world.exec("INSERT INTO questions(asker, asked, created, text) VALUES (?, ?, ?, ?)",
               {asker, asked, world.now(), text});
}

namespace {

// A question's number read whole; null, which matches no question, for any other text (SQLite would take " 12" or
// "12\n" for 12).
QVariant number(const QString &qid) {
    const std::optional<int> id = DevNumber::whole(qid);
    return id ? QVariant(*id) : QVariant();
}

} // namespace

QString DevQuestions::askedOf(const DevWorld &world, const QString &qid) {
    return world.text("SELECT asked FROM questions WHERE qid = ?", {number(qid)});
}

// With a null number the comparison is never true in SQL, so no row changes. An empty `text` makes
// the question count as unanswered again.
void DevQuestions::answer(DevWorld &world, const QString &qid, const QString &text) {
    world.exec("UPDATE questions SET answer = ? WHERE qid = ?", {text, number(qid)});
}

void DevQuestions::remove(DevWorld &world, const QString &qid) {
    world.exec("DELETE FROM questions WHERE qid = ?", {number(qid)});
}

QList<DevQuestions::Question> DevQuestions::page(const DevWorld &world, const QString &asked, qint64 first,
                                                 qint64 count) {
    // The bindings follow the placeholders, `count` before `first`: a first of 20 and a count of
    // 10 give the 21st to 30th newest. The higher qid is taken as the newer question.
    const QList<QJsonObject> rows =
        world.rows("SELECT qid, asker, users.nickname, users.avatar, created, text, answer FROM questions "
                   "JOIN users ON users.id = asker WHERE asked = ? ORDER BY qid DESC LIMIT ? OFFSET ?",
                   {asked, count, first});
    QList<Question> questions;
    questions.reserve(rows.size());
    for (const QJsonObject &row : rows)
        questions.append({field(row, "qid"), field(row, "asker"), field(row, "nickname"), field(row, "avatar"),
                          JsonField::integer(row, "created"), field(row, "text"), field(row, "answer")});
    return questions;
}

int DevQuestions::unanswered(const DevWorld &world, const QString &asked) {
    return world.text("SELECT count(*) FROM questions WHERE asked = ? AND answer = ''", {asked}).toInt();
}
