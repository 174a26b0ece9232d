/*
 * Runs the risk questionnaire one screen per question, with the position and the answers kept in
 * the shared Questionnaire and not in the screens. A screen rebuilds its page from the run's
 * current index whenever it appears, so moving means setting the index first and pushing or
 * popping second. Choosing an answer records it and, before the last question, pushes the next
 * screen; on the last one it enables the button that submits. The reply arrives in processTask(),
 * which clears the run and shows the verdict, or in processTaskError(), which unlocks the screen
 * for another try.
 */
#include "account/risk/RiskTestViewController.h"

#include "account/common/FlowEnd.h"
#include "account/common/LaidOutWidgets.h"
#include "account/risk/Questionnaire.h"
#include "account/risk/RiskOptionCell.h"
#include "account/risk/RiskResultModel.h"
#include "account/risk/RiskTestFooterView.h"
#include "account/risk/RiskTestResultViewController.h"
#include "core/api/AssetsApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/ChoiceGroup.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/Window.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QString QuestionnaireScreen = QStringLiteral("VentureTestViewController");
}

RiskTestViewController::RiskTestViewController() = default;

// Null before the first appearance, because showQuestion() builds the footer. Each later
// showQuestion() deletes that footer and makes another, so don't keep the pointer.
Button *RiskTestViewController::nextButton() const {
    return m_footer ? m_footer->NextButton() : nullptr;
}

void RiskTestViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    // Replaces the block before anything reads it: pushNextQuestion(), leftAction() and
    // rightAction() all pass on the wrapped one.
    setDismissProcess(FlowEnd::once(dismissProcess()));
    setNavTitle(QStringLiteral("风险测评"));
    rightBtn()->setText(QStringLiteral("取消"));
    rightBtn()->show();
    auto *scroll = new QScrollArea(this);
    // The keyboard goes to the answers, and the area scrolls to the one it is on.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    scroll->show();
    m_content = new QWidget;
    m_content->setAutoFillBackground(false);
    // The content gets its layout before the scroll area takes it over. After that showQuestion()
    // only swaps the layout's items and the area stays untouched.
    m_layout = new QVBoxLayout(m_content);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    scroll->setWidget(m_content);
}

void RiskTestViewController::viewWillAppear(bool animated) {
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
    // Done here and not in viewDidLoad(), because a screen uncovered by going back is already
    // loaded and still has to read the index and answer again.
    showQuestion();
    FullScreenViewController::viewWillAppear(animated);
}

void RiskTestViewController::viewWillDisappear(bool animated) {
    FullScreenViewController::viewWillDisappear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->showMyBottomBar();
}

void RiskTestViewController::showQuestion() {
    Questionnaire *run = Questionnaire::shared();
    const QList<QuestionModel> &questions = run->loadQuestions();
    // value() gives a default question when the index is outside the list, where at() would
    // assert.
    m_question = questions.value(run->currentIndex());
    m_optionIndex = run->answerFor(m_question);

    // takeAt() hands over only the layout item, so the widget has to be deleted as well. The
    // option cells die with their parent, the answers widget, which leaves m_cells dangling until
    // it is cleared below. The stretch item has no widget, and deleting null does nothing.
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_cells.clear();
    const int w = Window::Width;

    auto *header = new QWidget;
    auto *number = new WDLabel(header);
    number->setFont(Fonts::system(16));
    number->setText(m_question.numberLabel());
    number->adjustSize();
    // Two-digit numbers are wider than the first question's; the text starts after whichever is shown.
    const int textLeft = qMax(40, 15 + number->width() + 2);
    number->move(15, 29);
    auto *text = new WDLabel(header);
    text->setFont(Fonts::system(16));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setText(m_question.question);
    const int textWidth = w - textLeft - 15;
    const int h = text->heightForWidth(textWidth);
    text->setGeometry(textLeft, 29, textWidth, h);
    header->setFixedHeight(h + 29 + 15);
    m_layout->addWidget(header);

    // The question names its answers, so a reader hears it with the answer it lands on.
    auto *answers = new ChoiceGroup(m_question.question);
    auto *column = new QVBoxLayout(answers);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int row = 0; row < m_question.options.size(); ++row) {
        // A reference, so the height is stored in this screen's own copy of the question.
        QuestionOptionModel &option = m_question.options[row];
        const qreal t = Utils::heightForText(option.option, w - 62, Fonts::system(16));
        // The branches meet at a text height of 20, which makes 45 the smallest row: 18 gives 45,
        // 20 gives 45 and 38 gives 63.
        option.cellHeight = t <= 20 ? 45 : t + 25;
        auto *cell = new RiskOptionCell(option.option, t);
        cell->setFixedHeight(int(option.cellHeight));
        connect(cell, &RiskOptionCell::tapped, this, [this, row] { chooseOption(row); });
        m_cells.append(cell);
        column->addWidget(cell);
    }
    m_layout->addWidget(answers);

    m_footer = new RiskTestFooterView;
    m_footer->resize(w, m_footer->height());
    Button *next = m_footer->NextButton();
    next->setText(QStringLiteral("获取风险评测结果"));
    // Hidden before the last question, where choosing an answer moves on by itself.
    next->setVisible(run->isLast());
    connect(next, &Button::clicked, this, [this] { nextButtonAction(); });
    m_layout->addWidget(m_footer);
    m_layout->addStretch();
    showLaidOutWidgets(m_layout);
    reloadSelection();
}

// Needs the cells and the footer of the current showQuestion(). The answer counts from 1 and rows
// from 0: answer 3 selects row 2, while -1 (none) becomes -2, matches no row and disables the
// button.
void RiskTestViewController::reloadSelection() {
    for (int row = 0; row < m_cells.size(); ++row)
        m_cells.at(row)->chooseButton()->setSelected(m_optionIndex - 1 == row);
    nextButton()->setEnabled(m_optionIndex != -1);
}

void RiskTestViewController::chooseOption(int row) {
    NavigationController *nav = navigationController();
    // Taps while the next question slides in belong to no question.
    if (!nav || nav->topViewController() != this || m_submitting)
        return;
    // Row 2 is stored as answer 3. It goes into the shared run before the next screen is pushed,
    // so that coming back finds it through answerFor().
    m_optionIndex = row + 1;
    Questionnaire::shared()->setAnswer(m_question, m_optionIndex);
    reloadSelection();
    if (!Questionnaire::shared()->isLast())
        pushNextQuestion();
}

void RiskTestViewController::nextButtonAction() {
    if (Questionnaire::shared()->isLast())
        commitRisk();
    else
        pushNextQuestion();
}

// Callers ask isLast() first, as the index is raised here without an upper bound. It has to rise
// before the push, because the new screen reads it on appearing.
void RiskTestViewController::pushNextQuestion() {
    Questionnaire *run = Questionnaire::shared();
    run->setCurrentIndex(run->currentIndex() + 1);
    auto *next = new RiskTestViewController;
    next->setPassDic(passDic());
    next->setDismissProcess(dismissProcess());
    navigationController()->pushViewController(next, true);
}

void RiskTestViewController::commitRisk() {
    if (m_submitting)
        return;
    const QString answers = Questionnaire::shared()->answerText();
    // Leaves before the lock is set; with nothing sent, no reply would come to release it.
    if (answers.isEmpty())
        return;
    m_submitting = true;
    HUD()->show(true);
    // The answers stay recorded until the server has accepted them, so a retry sends them again.
    Questionnaire::submit(this, answers);
}

void RiskTestViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    // Replies to other requests end after the base class's handling and leave both the lock and
    // the run alone.
    if (!Questionnaire::isVerdict(task))
        return;
    m_submitting = false;
    Questionnaire::shared()->reset();
    Questionnaire::showVerdict(this, task);
}

void RiskTestViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    // Compared by path, so the failure of some other request doesn't unlock a submission still
    // under way.
    if (task->ident == AssetsApi::FractionPath)
        m_submitting = false;
}

// Lowers the index before the pop, because the uncovered screen reads it as it appears: leaving
// index 3 shows index 2. At index 0 there is no earlier question, so the answers are dropped.
void RiskTestViewController::leftAction() {
    Questionnaire *run = Questionnaire::shared();
    if (run->currentIndex() < 1)
        run->reset();
    else
        run->setCurrentIndex(run->currentIndex() - 1);
    NavigationController *nav = navigationController();
    // With a single screen on the stack there is nothing to pop to, so the whole flow is left
    // instead.
    if (nav && nav->viewControllers().size() > 1)
        nav->popViewController(true);
    else
        FlowEnd::leave(this, QuestionnaireScreen, 2, dismissProcess());
}

// Ends the run from whichever question is showing, where leftAction() goes back one step at a
// time.
void RiskTestViewController::rightAction() {
    Questionnaire::shared()->reset();
    FlowEnd::leave(this, QuestionnaireScreen, 2, dismissProcess());
}
