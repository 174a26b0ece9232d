/*
 * Keeps one run of the questionnaire in a process-wide object and turns it into a submission and
 * then a result page. Questions are loaded on demand, answers are stored under each question's
 * key, and answerText() flattens them for submit(). When the reply comes back, isVerdict() picks
 * it out and showVerdict() stores the level and opens the page.
 */
#include "account/risk/Questionnaire.h"

#include "account/risk/RiskResultModel.h"
#include "account/risk/RiskTestResultViewController.h"
#include "core/api/AssetsApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/FullScreenViewController.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "platform/NavigationController.h"
#include "platform/PropertyList.h"

#include <algorithm>

const QString Questionnaire::QuestionFile = QStringLiteral(":/account/questions.plist");
const QString Questionnaire::DefaultAnswers = QStringLiteral("1,1,1,1,1,1,1,1,1,1,1");

Questionnaire *Questionnaire::shared() {
    static Questionnaire questionnaire;
    return &questionnaire;
}

const QList<QuestionModel> &Questionnaire::loadQuestions() {
    // An unreadable or empty file leaves the list empty, so the next call reads it again. Callers
    // get a reference to the member, which reset() empties under them.
    if (!m_questions.isEmpty())
        return m_questions;
    const QVariantList items = PropertyList::read(QuestionFile).toList();
    for (const QVariant &item : items) {
        const QVariantMap dictionary = item.toMap();
        QuestionModel question;
        question.number = Utils::getNotNilString(dictionary.value(QStringLiteral("number")));
        question.question = Utils::getNotNilString(dictionary.value(QStringLiteral("question")));
        const QVariantList options = dictionary.value(QStringLiteral("options")).toList();
        question.options.reserve(options.size());
        for (const QVariant &option : options)
            question.options.append(Utils::objectWithDictionary<QuestionOptionModel>(option));
        m_questions.append(question);
    }
    return m_questions;
}

int Questionnaire::answerFor(const QuestionModel &question) const {
    return m_answers.value(question.answerKey(), -1);
}

void Questionnaire::setAnswer(const QuestionModel &question, int option) {
    // Answering a question again replaces the earlier option. Questions without a number share the
    // key "0", and so share one answer.
    m_answers.insert(question.answerKey(), option);
}

QString Questionnaire::answerText() const {
    // In the order the questions are asked, which the default answers and the server read by position.
    QStringList answers;
    QStringList keys;
    for (const QuestionModel &question : m_questions)
        keys.append(question.answerKey());
    // The hash has no order of its own, so answers whose question is not loaded are sorted by
    // number and put after the listed ones.
    QStringList unlisted = m_answers.keys();
    std::sort(unlisted.begin(), unlisted.end(),
              [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    for (const QString &key : unlisted) {
        if (!keys.contains(key))
            keys.append(key);
    }
    for (const QString &key : keys) {
        // An unanswered question leaves no gap: answers 2 and 1 to the first and third of three
        // questions give "2,1", which shifts the positions. The text lines up with the questions
        // only once each has an answer.
        if (m_answers.contains(key))
            answers.append(QString::number(m_answers.value(key)));
    }
    return answers.join(QLatin1Char(','));
}

void Questionnaire::reset() {
    m_questions.clear();
    m_currentIndex = 0;
    m_answers.clear();
}

void Questionnaire::submit(FullScreenViewController *screen, const QString &answerText) {
    // Stored and saved before the request goes out, so the score stays even if the request fails.
    User::shareInstance()->score = answerText;
    MobileSession::shareInstance()->save();
    DataCenter::datacenter()->requestServer(screen->constructNetTask(AssetsApi::fraction(answerText)));
}

bool Questionnaire::isVerdict(const NetTask *task) {
    return task->ident == AssetsApi::FractionPath && !task->isDataFromCache;
}

void Questionnaire::showVerdict(FullScreenViewController *screen, const NetTask *task) {
    const auto result = Utils::objectWithDictionary<RiskResultModel>(QVariant(ReplyModels::result(task->datas)));
    User::shareInstance()->risk_level = result.riskLevel;
    MobileSession::shareInstance()->save();
    auto *page = new RiskTestResultViewController;
    // The page reads its value and dismiss process when its view loads, so all three are set
    // before the push.
    page->setPassDic(screen->passDic());
    page->setPassValue(QVariant::fromValue(result));
    page->setDismissProcess(screen->dismissProcess());
    screen->navigationController()->pushViewController(page, true);
}
