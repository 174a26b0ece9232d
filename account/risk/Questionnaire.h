#pragma once

#include "account/risk/QuestionModel.h"

#include <QHash>
#include <QList>
#include <QString>

class NetTask;
class FullScreenViewController;

// The questionnaire run shared by every question screen: the questions, the index of the question on top and
// the answers so far. It lives for the process; a reset or an accepted submission starts it over.
class Questionnaire {
public:
    static const QString QuestionFile;
    // The answers the entry screen sends for a user who skips the questions.
    static const QString DefaultAnswers;

    static Questionnaire *shared();

    // The questions, read from the question file when none are loaded.
    const QList<QuestionModel> &loadQuestions();
    int count() const { return int(m_questions.size()); }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }
    bool isLast() const { return m_currentIndex >= count() - 1; }

    // The 1-based option recorded for the question, or -1.
    int answerFor(const QuestionModel &question) const;
    void setAnswer(const QuestionModel &question, int option);
    // The recorded answers joined by ",", in question order.
    QString answerText() const;

    void reset();

    // Sends "userassets/fraction" for `screen` with the answers, after storing them as the user's score.
    static void submit(FullScreenViewController *screen, const QString &answerText);
    // Whether `task` is the server's verdict on a submission; a cached verdict is not the server accepting it.
    static bool isVerdict(const NetTask *task);
    // Takes the verdict as the user's risk level and pushes its result page over `screen`, which hands on what it
    // was given.
    static void showVerdict(FullScreenViewController *screen, const NetTask *task);

private:
    Questionnaire() = default;

    QList<QuestionModel> m_questions;
    int m_currentIndex = 0;
    QHash<QString, int> m_answers;
};
