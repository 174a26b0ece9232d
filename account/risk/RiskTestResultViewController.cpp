/*
 * Shows the risk verdict handed over in passValue as a two-section table, and offers to finish or
 * to take the test again. The view reads the verdict once on loading, while the footer and the
 * table contents are rebuilt at each appearance. Finishing goes through FlowEnd, and the ways to
 * repeat either put a fresh questionnaire on the stack or pop back to an earlier screen. All of
 * them work on the navigation stack, so they depend on where this page sits in it.
 */
#include "account/risk/RiskTestResultViewController.h"

#include "account/common/FlowEnd.h"
#include "account/risk/Questionnaire.h"
#include "account/risk/RiskTestFooterView.h"
#include "account/risk/RiskTestResultStyleOneCell.h"
#include "account/risk/RiskTestResultStyleTwoCell.h"
#include "account/risk/RiskTestViewController.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/FocusLanding.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/TableView.h"

namespace {
// Used both for leaving and for finding the opener, so the two must keep looking for the same
// screen.
const QString EntryScreen = QStringLiteral("VentureTestViewController");
}

RiskTestResultViewController::RiskTestResultViewController() = default;

void RiskTestResultViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    // The wrapped process replaces the one handed in, so finishing here and a questionnaire
    // started from here share the same wrapper.
    setDismissProcess(FlowEnd::once(dismissProcess()));
    setNavTitle(QStringLiteral("风险测评结果"));
    // A value of another type gives an empty model, and the page then shows no level name or
    // description.
    m_result = passValue().value<RiskResultModel>();
    leftbtn()->hide();
    navigationItem()->setHidesBackButton(true);
    rightBtn()->setText(QStringLiteral("完成"));
    // Measured from the text, so the text has to be set first.
    rightBtn()->setFixedSize(rightBtn()->fontMetrics().horizontalAdvance(rightBtn()->text()) + 4, 20);
    rightBtn()->show();
    // The usual ways back are hidden above, so the back key is given to the finish button.
    setKeyBackButton(rightBtn());
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setGeometry(rect());
    m_tableView->show();
}

void RiskTestResultViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    // Needs the table made in viewDidLoad().
    initRiskFooterView();
    m_tableView->reloadData();
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

void RiskTestResultViewController::viewWillDisappear(bool animated) {
    PagedTableViewController::viewWillDisappear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->showMyBottomBar();
}

void RiskTestResultViewController::initRiskFooterView() {
    delete m_footer;
    m_footer = new RiskTestFooterView(this);
    // The height was fixed by the footer's constructor; only the width has to come from the page.
    m_footer->resize(width(), m_footer->height());
    m_footer->NextButton()->setText(QStringLiteral("完成"));
    m_footer->finalNextBtn()->setText(QStringLiteral("重新评估"));
    m_footer->finalNextBtn()->show();
    connect(m_footer->NextButton(), &Button::clicked, this, [this] { rightAction(); });
    // The names mislead here: NextButton finishes, while nextButtonAction() belongs to the second
    // button and repeats the test.
    connect(m_footer->finalNextBtn(), &Button::clicked, this, [this] { nextButtonAction(); });
    m_tableView->setTableFooterView(m_footer);
}

int RiskTestResultViewController::numberOfSections(TableView *) {
    return 2;
}

int RiskTestResultViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

qreal RiskTestResultViewController::descriptionHeight() const {
    // Width and font must match those of the description label in cellForRow(), or the measured
    // height will not fit the text.
    return Utils::heightForText(m_result.riskDesc, width() - 30, Fonts::system(14));
}

qreal RiskTestResultViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    // The 58 is the label's top of 48 plus its 10 of extra height, and 15 remains below. A
    // description 40 high gives a row of 113, with the label spanning 48 to 98.
    return indexPath.section == 0 ? 65 : descriptionHeight() + 58 + 15;
}

qreal RiskTestResultViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 0.1 : 10;
}

qreal RiskTestResultViewController::heightForFooter(TableView *, int) {
    return 0.1;
}

TableViewCell *RiskTestResultViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.section == 0) {
        auto *cell = new RiskTestResultStyleOneCell;
        connect(cell->repeatRiskButton(), &Button::clicked, this, [this] { repeatRiskAction(); });
        return cell;
    }
    auto *cell = new RiskTestResultStyleTwoCell;
    const QString name = m_result.levelName();
    // The coloured range skips the two characters of "您是" and covers the name, so a six-character
    // name gives {2, 6} and an unknown level gives a length of 0.
    Utils::getMulitColorLabel(QStringLiteral("您是%1").arg(name), cell->resultLabel(),
                              Utils::getHexColor(QStringLiteral("ef443b")), {2, int(name.size())});
    auto *description = new Label(cell);
    description->setGeometry(15, 48, width() - 30, int(descriptionHeight()) + 10);
    description->setFont(Fonts::system(14));
    description->setStyleSheet(QStringLiteral("color: #333333; background: transparent;"));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignJustify | Qt::AlignTop);
    description->setText(m_result.riskDesc);
    // The result is what the user came for: the focus lands on it, not on the offer to take the test again above it.
    FocusLanding::setLanding(this, cell);
    return cell;
}

void RiskTestResultViewController::didSelectRow(TableView *, const IndexPath &) {}

void RiskTestResultViewController::rightAction() {
    // Set before leaving, so a second tap while the page is closing does not end the flow twice.
    if (m_finished)
        return;
    m_finished = true;
    FlowEnd::leave(this, EntryScreen, 0, dismissProcess());
}

void RiskTestResultViewController::pushQuestionnaire(const QVariantMap &passDic) {
    // Clears the old answers and index before the new screen can read them.
    Questionnaire::shared()->reset();
    auto *question = new RiskTestViewController;
    question->setPassDic(passDic);
    question->setDismissProcess(dismissProcess());
    // The new questionnaire takes the place of the one just finished, so taking the test again and
    // again does not pile questionnaires up on the stack.
    NavigationController *nav = navigationController();
    QList<ViewController *> stack = nav->viewControllers();
    // Takes this page and the question screens directly beneath it off the copy, stopping at the
    // first other screen: home, entry, two questions and this page become home and entry.
    while (!stack.isEmpty() && (qobject_cast<RiskTestViewController *>(stack.last()) || stack.last() == this))
        stack.removeLast();
    // This page leaves the stack here, so nothing of it should be used after this call.
    nav->setViewControllers(stack << question, true);
}

void RiskTestResultViewController::nextButtonAction() {
    if (passDic().value(QStringLiteral("from")).toString() == QStringLiteral("userInfo")) {
        // Only "from" is carried over; other entries of the dictionary are not.
        pushQuestionnaire({{QStringLiteral("from"), QStringLiteral("userInfo")}});
        return;
    }
    NavigationController *nav = navigationController();
    // With the opener at index 1, the pop goes to index 2. A negative index, or an opener with
    // nothing above it, falls back to the root.
    const int opener = FlowEnd::openerIndex(this, EntryScreen);
    // Pushed on the caller's stack, the questionnaire starts again at its own entry, not at the caller's root.
    if (opener >= 0 && opener + 1 < nav->viewControllers().size())
        nav->popToViewController(nav->viewControllers().at(opener + 1), true);
    else
        nav->popToRootViewController(true);
}

void RiskTestResultViewController::repeatRiskAction() {
    NavigationController *nav = navigationController();
    const qsizetype screens = nav->viewControllers().size();
    // From 4 to 8 screens the second one is popped to, and index 1 is sure to exist. At any other
    // depth a new questionnaire replaces this one, with an empty dictionary.
    if (screens < 4 || screens > 8)
        pushQuestionnaire({});
    else
        nav->popToViewController(nav->viewControllers().at(1), true);
}
