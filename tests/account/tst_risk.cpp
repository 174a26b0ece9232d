/*
 * Drives the eleven-question risk questionnaire through its buttons, from the entry screen to the
 * result, and checks what is sent to the test server, what is stored on the signed-in user and
 * what the opener is told. Answers collect in the shared Questionnaire while each question adds a
 * screen to a navigation stack. The run happens either in a presented stack or in the fixture's
 * own one, and question() finds the current screen in both. A test opens the questionnaire first,
 * then calls answer(), then submits, goes back or cancels. Outcomes are read from the fixture's
 * reports: 0 for a finished run, 2 for a cancelled one.
 */
#include "AccountTesting.h"

#include "account/risk/Questionnaire.h"
#include "account/risk/RiskOptionCell.h"
#include "account/risk/RiskTestFooterView.h"
#include "account/risk/RiskTestResultStyleOneCell.h"
#include "account/risk/RiskTestResultStyleTwoCell.h"
#include "account/risk/RiskTestResultViewController.h"
#include "account/risk/RiskTestViewController.h"
#include "account/risk/VentureFooter.h"
#include "account/risk/VentureTestViewController.h"
#include "platform/Button.h"
#include "tests/support/EventLoopWait.h"

#include <QAccessible>
#include <QLabel>
#include <QTextDocumentFragment>

class TestRisk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One fixture serves the whole run, so init() and cleanup() have to bring it back to a known
    // state around each test.
    void initTestCase() { m_fixture = std::make_unique<AccountScreenFixture>(); }
    void init() {
        m_fixture->reset();
        // The questionnaire is a shared instance that outlives the screens. Without this reset,
        // answers left by a test that stopped halfway would show up in the next test's
        // answerText().
        Questionnaire::shared()->reset();
        m_fixture->signInSeeded("20002");
    }
    void cleanup() { m_fixture->close(); }

    // Qt Test pairs a slot with its table by the _data suffix, so the two names have to change
    // together.
    void questionnaireReachesEachLevel_data();
    void questionnaireReachesEachLevel();
    void goingBackKeepsEarlierAnswers();
    void answersSentInQuestionOrder();
    void failedSubmissionKeepsAnswers();
    void defaultAnswers();
    void theResultIsWhereTheFocusLands();
    void aQuestionIsHeardWithTheAnswerItLandsOn();
    void cancelFromPushedQuestionnaireReturnsToOpener();
    void cancelFromPresentedQuestionnaireReportsCancelled();
    void leavingTheEntryReportsCancelled();
    void retakeFromResultStartsAgain();
    void retakingAgainAndAgainKeepsOneQuestionnaire_data();
    void retakingAgainAndAgainKeepsOneQuestionnaire();

private:
    // The entry is the root of a presented stack, so that stack holds one screen before the first
    // question. The cast gives null if another screen came up.
    VentureTestViewController *presentEntry() {
        return qobject_cast<VentureTestViewController *>(m_fixture->present("VentureTestViewController"));
    }
    // A presented screen wins over the top of the fixture's own stack, which lets the same helpers
    // serve presented and pushed runs. The result is null when the screen showing is not a
    // question, for instance once the result has replaced it.
    RiskTestViewController *question() const {
        ViewController *shown = m_fixture->presented() ? m_fixture->presented() : m_fixture->top();
        return qobject_cast<RiskTestViewController *>(shown);
    }
    // Starts the questionnaire from the entry and answers questions with `answers` (1-based options).
    RiskTestViewController *answer(const QList<int> &answers) {
        // Needs a question already on show. The screen is looked up again for each option because
        // choosing one on questions 1 to 10 moves straight on to the next. There is no wait
        // between clicks, so the next question must be up when click() returns.
        for (int option : answers) {
            RiskTestViewController *screen = question();
            Q_ASSERT(screen);
            screen->optionCells().at(option - 1)->chooseButton()->click();
        }
        // After ten answers from question 1 this is question 11. An eleventh answer stays on that
        // screen, since the last question waits for its next button.
        return question();
    }
    // Meant for presented runs only; tests that push the questionnaire count screens on
    // m_fixture->nav instead.
    NavigationController *stack() const { return m_fixture->presentedStack(); }

    std::unique_ptr<AccountScreenFixture> m_fixture;
};

// Each row gives one option to all eleven questions: option 1 throughout has to end at level 1,
// option 2 at level 2 and option 4 at level 3.
void TestRisk::questionnaireReachesEachLevel_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("cautious") << 1 << "1"
                              << "您是保守型投资者";
    QTest::newRow("steady") << 2 << "2"
                            << "您是稳健性投资者";
    QTest::newRow("bold") << 4 << "3"
                          << "您是进取型投资者";
}

void TestRisk::questionnaireReachesEachLevel() {
    QFETCH(int, option);
    QFETCH(QString, level);
    QFETCH(QString, sentence);
    VentureTestViewController *entry = presentEntry();
    renderToPng(m_fixture->window.get(), "risk-entry");
    entry->footerView()->confrimBtn()->click();
    QCOMPARE(question()->question().numberLabel(), QString("1、"));
    // Choosing an option is what moves an early question on, so its next button stays hidden.
    QVERIFY(question()->nextButton()->isHidden());
    renderToPng(m_fixture->window.get(), "risk-question-1");

    RiskTestViewController *last = answer(QList<int>(10, option));
    // The entry plus eleven questions makes 12 screens: none is replaced on the way, which is what
    // going back relies on.
    QCOMPARE(stack()->viewControllers().size(), 12);
    QCOMPARE(last->question().numberLabel(), QString("11、"));
    QVERIFY(!last->nextButton()->isHidden());
    QCOMPARE(last->nextButton()->text(), QString("获取风险评测结果"));
    // On the last question the button is visible but disabled until an option is chosen, so an
    // incomplete list cannot be sent from here.
    QVERIFY(!last->nextButton()->isEnabled());
    last->optionCells().at(option - 1)->chooseButton()->click();
    QVERIFY(last->nextButton()->isEnabled());
    renderToPng(m_fixture->window.get(), "risk-question-11");
    last->nextButton()->click();

    // The result appears only after the server's reply, so the request and the user's new level
    // are read after this wait.
    WAIT_VERIFY(qobject_cast<RiskTestResultViewController *>(m_fixture->presented()));
    const DevServer::Request sent = m_fixture->requests("userassets/fraction").first();
    // For option 2 the expected text is "2" eleven times, joined by commas: 1-based options, with
    // no trailing comma.
    QCOMPARE(sent.params.value("answerText"), QStringList(11, QString::number(option)).join(','));
    QCOMPARE(sent.params.value("userId"), QString("20002"));
    QCOMPARE(User::shareInstance()->risk_level, level);

    auto *result = qobject_cast<RiskTestResultViewController *>(m_fixture->presented());
    // The cell is waited for separately, as the result screen can be up before its rows exist.
    WAIT_VERIFY(result->findChild<RiskTestResultStyleTwoCell *>());
    const QLabel *sentenceLabel = result->findChild<RiskTestResultStyleTwoCell *>()->resultLabel();
    // The label holds rich text, so the markup is stripped before the sentence is compared.
    QCOMPARE(QTextDocumentFragment::fromHtml(sentenceLabel->text()).toPlainText(), sentence);
    renderToPng(m_fixture->window.get(), "risk-result-" + level);

    result->footerView()->NextButton()->click();
    WAIT_VERIFY(!m_fixture->nav->presentedViewController());
    // Exactly one report for the whole run, and the finished run leaves no answers behind in the
    // shared questionnaire.
    QCOMPARE(m_fixture->reports, QList<int>{0});
    QCOMPARE(Questionnaire::shared()->answerText(), QString());
}

void TestRisk::goingBackKeepsEarlierAnswers() {
    presentEntry()->footerView()->confrimBtn()->click();
    // Leaves four screens: the entry and questions 1 to 3. One step back makes three, with
    // question 2 on top.
    answer({3, 2});
    QCOMPARE(question()->question().numberLabel(), QString("3、"));
    question()->leftbtn()->click();
    WAIT_COMPARE(stack()->viewControllers().size(), 3);
    RiskTestViewController *second = question();
    QCOMPARE(second->question().numberLabel(), QString("2、"));
    // The option index is 1-based while the cells count from 0, so index 2 goes with the cell at
    // 1.
    QCOMPARE(second->optionIndex(), 2);
    QVERIFY(second->optionCells().at(1)->chooseButton()->isSelected());
    QVERIFY(!second->optionCells().at(0)->chooseButton()->isSelected());

    second->optionCells().at(3)->chooseButton()->click();
    QCOMPARE(question()->question().numberLabel(), QString("3、"));
    // The new answer takes the place of the old one: 3,2 becomes 3,4, not 3,2,4.
    QCOMPARE(Questionnaire::shared()->answerText(), QString("3,4"));

    // Back from the first question forgets the run.
    question()->leftbtn()->click();
    question()->leftbtn()->click();
    WAIT_COMPARE(question()->question().numberLabel(), QString("1、"));
    question()->leftbtn()->click();
    WAIT_COMPARE(stack()->viewControllers().size(), 1);
    QCOMPARE(Questionnaire::shared()->answerText(), QString());
}

void TestRisk::answersSentInQuestionOrder() {
    presentEntry()->footerView()->confrimBtn()->click();
    // Neighbouring answers differ and the list does not read the same backwards, so swapped
    // neighbours or a reversed list would change the text sent. The eleventh answer, option 2, is
    // given separately below.
    const QList<int> answers{4, 3, 2, 1, 4, 3, 2, 1, 4, 3};
    answer(answers);
    question()->optionCells().at(1)->chooseButton()->click();
    question()->nextButton()->click();
    WAIT_COMPARE(m_fixture->requests("userassets/fraction").size(), 1);
    QCOMPARE(m_fixture->requests("userassets/fraction").first().params.value("answerText"),
             QString("4,3,2,1,4,3,2,1,4,3,2"));
}

void TestRisk::failedSubmissionKeepsAnswers() {
    presentEntry()->footerView()->confrimBtn()->click();
    RiskTestViewController *last = answer(QList<int>(11, 2));
    // Scripted after the answers and before the submission, so only the submission meets the
    // failure.
    m_fixture->server->script("userassets/fraction", DevServer::Reply::failure("500", "系统繁忙"));
    last->nextButton()->click();
    WAIT_VERIFY(Toast::history().contains("系统繁忙"));
    // The same screen object must still be showing, with its button enabled again, or the user
    // could not retry without starting over.
    QCOMPARE(m_fixture->presented(), last);
    QVERIFY(last->nextButton()->isEnabled());

    m_fixture->server->clearScripts();
    last->nextButton()->click();
    WAIT_VERIFY(qobject_cast<RiskTestResultViewController *>(m_fixture->presented()));
    const QList<DevServer::Request> sent = m_fixture->requests("userassets/fraction");
    QCOMPARE(sent.size(), 2);
    // The second request repeats the first one's answers although nothing was chosen again in
    // between.
    QCOMPARE(sent.at(1).params.value("answerText"), sent.at(0).params.value("answerText"));
    QCOMPARE(User::shareInstance()->risk_level, QString("2"));
}

void TestRisk::defaultAnswers() {
    // On the entry this button submits default answers without showing a question: option 1 for
    // all eleven, which gives level 1.
    presentEntry()->footerView()->cancelBtn()->click();
    WAIT_VERIFY(qobject_cast<RiskTestResultViewController *>(m_fixture->presented()));
    QCOMPARE(m_fixture->requests("userassets/fraction").first().params.value("answerText"),
             QString("1,1,1,1,1,1,1,1,1,1,1"));
    QCOMPARE(User::shareInstance()->score, QString("1,1,1,1,1,1,1,1,1,1,1"));
    QCOMPARE(User::shareInstance()->risk_level, QString("1"));
}

// The result is what the user came for: the focus lands on it, not on the offer to take the test again above it.
void TestRisk::theResultIsWhereTheFocusLands() {
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks need this first.
    m_fixture->window->activateWindow();
    QVERIFY(windowActive(m_fixture->window.get()));
    presentEntry()->footerView()->cancelBtn()->click();
    WAIT_VERIFY(qobject_cast<RiskTestResultViewController *>(m_fixture->presented()));
    auto *result = qobject_cast<RiskTestResultViewController *>(m_fixture->presented());
    WAIT_VERIFY(qobject_cast<RiskTestResultStyleTwoCell *>(QApplication::focusWidget()));
    QVERIFY(result->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                ->text(QAccessible::Name)
                .startsWith("您是保守型投资者"));
}

// The focus lands on an answer, a radio button in a group named by the question, so a reader hears the question with
// it; back on a question answered, the answer chosen is the one checked.
void TestRisk::aQuestionIsHeardWithTheAnswerItLandsOn() {
    m_fixture->window->activateWindow();
    QVERIFY(windowActive(m_fixture->window.get()));
    presentEntry()->footerView()->confrimBtn()->click();
    // Returns the name of the enclosing group, then that of the focused answer. It climbs the
    // accessible parents because the group need not be the direct parent. If the focus never
    // reaches the screen the list is empty, and the comparison fails.
    const auto heard = [](RiskTestViewController *screen) {
        if (!waitOrFail([screen] { return screen && screen->isAncestorOf(QApplication::focusWidget()); }))
            return QStringList();
        QAccessibleInterface *answer = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        QAccessibleInterface *group = answer->parent();
        while (group && group->role() != QAccessible::Grouping)
            group = group->parent();
        return QStringList{group ? group->text(QAccessible::Name) : QString(), answer->text(QAccessible::Name)};
    };
    WAIT_VERIFY(question());
    RiskTestViewController *first = question();
    const QuestionModel asked = first->question();
    QCOMPARE(heard(first), (QStringList{asked.question, asked.options.first().option}));
    QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->role(), QAccessible::RadioButton);

    answer({3});
    question()->leftbtn()->click();
    WAIT_COMPARE(question()->question().numberLabel(), QString("1、"));
    // Option 3 was chosen, so row 2 must be checked and every other row unchecked. The pointer
    // `first` still serves here because question 1 stayed on the stack beneath question 2.
    for (int row = 0; row < first->optionCells().size(); ++row) {
        const QAccessible::State state =
            QAccessible::queryAccessibleInterface(first->optionCells().at(row)->chooseButton())->state();
        QVERIFY(state.checkable);
        QCOMPARE(bool(state.checked), row == 2);
    }
}

void TestRisk::cancelFromPushedQuestionnaireReturnsToOpener() {
    auto *entry =
        qobject_cast<VentureTestViewController *>(m_fixture->push("VentureTestViewController", {{"step", "1"}}));
    entry->footerView()->confrimBtn()->click();
    answer({1, 1});
    // Home, the entry and questions 1 to 3. Cancelling has to remove four of these at once to
    // reach home.
    QCOMPARE(m_fixture->nav->viewControllers().size(), 5);
    auto *third = qobject_cast<RiskTestViewController *>(m_fixture->top());
    third->rightBtn()->click();
    WAIT_COMPARE(m_fixture->top(), m_fixture->home);
    QCOMPARE(m_fixture->reports, QList<int>{2});
    QCOMPARE(Questionnaire::shared()->answerText(), QString());
}

void TestRisk::cancelFromPresentedQuestionnaireReportsCancelled() {
    presentEntry()->footerView()->confrimBtn()->click();
    answer({2});
    // In a presented run, cancelling closes the whole stack rather than stepping back to the
    // entry.
    question()->rightBtn()->click();
    WAIT_VERIFY(!m_fixture->nav->presentedViewController());
    QCOMPARE(m_fixture->reports, QList<int>{2});
}

void TestRisk::leavingTheEntryReportsCancelled() {
    VentureTestViewController *entry = presentEntry();
    // The entry is the root of its stack, so going back closes the presentation, and that counts
    // as a cancelled run too.
    entry->leftbtn()->click();
    WAIT_VERIFY(!m_fixture->nav->presentedViewController());
    QCOMPARE(m_fixture->reports, QList<int>{2});
}

void TestRisk::retakeFromResultStartsAgain() {
    auto *entry =
        qobject_cast<VentureTestViewController *>(m_fixture->push("VentureTestViewController", {{"step", "1"}}));
    entry->footerView()->cancelBtn()->click();
    WAIT_VERIFY(qobject_cast<RiskTestResultViewController *>(m_fixture->top()));
    auto *result = qobject_cast<RiskTestResultViewController *>(m_fixture->top());
    result->footerView()->finalNextBtn()->click();
    WAIT_COMPARE(m_fixture->top(), entry);
    // Taking the test again is not an ending: nothing is reported until the second run is
    // finished, and then only once.
    QVERIFY(m_fixture->reports.isEmpty());

    entry->footerView()->cancelBtn()->click();
    WAIT_VERIFY(qobject_cast<RiskTestResultViewController *>(m_fixture->top()));
    qobject_cast<RiskTestResultViewController *>(m_fixture->top())->footerView()->NextButton()->click();
    WAIT_COMPARE(m_fixture->top(), m_fixture->home);
    QCOMPARE(m_fixture->reports, QList<int>{0});
}

void TestRisk::retakingAgainAndAgainKeepsOneQuestionnaire_data() {
    QTest::addColumn<bool>("fromProfile");
    QTest::newRow("first row, presented questionnaire") << false;
    QTest::newRow("重新评估, from the profile") << true;
}

void TestRisk::retakingAgainAndAgainKeepsOneQuestionnaire() {
    QFETCH(bool, fromProfile);
    if (fromProfile)
        m_fixture->push("RiskTestViewController", {{"from", "userInfo"}});
    else
        presentEntry()->footerView()->confrimBtn()->click();
    NavigationController *nav = fromProfile ? m_fixture->nav : stack();
    // Two in both cases: home and question 1 from the profile, or the entry and question 1 when
    // presented.
    const int before = nav->viewControllers().size();
    for (int round = 0; round < 3; ++round) {
        RiskTestViewController *last = answer(QList<int>(10, 1));
        last->optionCells().first()->chooseButton()->click();
        last->nextButton()->click();
        WAIT_VERIFY(qobject_cast<RiskTestResultViewController *>(nav->topViewController()));
        auto *result = qobject_cast<RiskTestResultViewController *>(nav->topViewController());
        // Ten more questions and the result are added, making 13 screens. As the count is the same
        // each round, a retake that piled a new questionnaire on the old one would be noticed.
        QCOMPARE(nav->viewControllers().size(), before + 11);
        if (fromProfile) {
            // The two rows retake through different controls, the footer button here and the
            // button in the result's first row below; both must return to question 1.
            result->footerView()->finalNextBtn()->click();
        } else {
            WAIT_VERIFY(result->findChild<RiskTestResultStyleOneCell *>());
            result->findChild<RiskTestResultStyleOneCell *>()->repeatRiskButton()->click();
        }
        WAIT_COMPARE(nav->viewControllers().size(), before);
        QCOMPARE(question()->question().numberLabel(), QString("1、"));
    }
}

ORBELUNE_TEST_MAIN(TestRisk)
#include "tst_risk.moc"
