/*
 * Offers two ways to a risk verdict from a one-row table with a button footer. Starting clears the
 * shared run and pushes the first question screen, which carries on alone with this screen's data
 * and block. Skipping submits the default answers from here, and the reply returns to this
 * screen's processTask(), which shows the verdict.
 */
#include "account/risk/VentureTestViewController.h"

#include "account/common/FlowEnd.h"
#include "account/risk/Questionnaire.h"
#include "account/risk/RiskResultModel.h"
#include "account/risk/RiskTestResultViewController.h"
#include "account/risk/RiskTestViewController.h"
#include "account/risk/VentureFooter.h"
#include "account/risk/VentureTableViewCell.h"
#include "core/api/AssetsApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/TableView.h"

VentureTestViewController::VentureTestViewController() = default;

void VentureTestViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    // Wrapped before use, so the question screen and leftAction() both receive the wrapped block.
    setDismissProcess(FlowEnd::once(dismissProcess()));
    setNavTitle(QStringLiteral("风险测评"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorsVisible(false);
    m_tableView->setGeometry(rect());
    m_tableView->show();
    m_footer = new VentureFooter(this);
    m_footer->setDelegate(this);
    // The same 240 as heightForFooter() returns; change both together.
    m_footer->resize(width(), 240);
    m_tableView->reloadData();
}

void VentureTestViewController::resizeEvent(QResizeEvent *event) {
    PagedTableViewController::resizeEvent(event);
    // A resize can come before viewDidLoad() has made the table. The row height and the cell's
    // margins depend on the width, hence the reload.
    if (m_tableView)
        m_tableView->reloadData();
}

void VentureTestViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

int VentureTestViewController::numberOfSections(TableView *) {
    return 1;
}

int VentureTestViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

qreal VentureTestViewController::heightForRow(TableView *, const IndexPath &) {
    // Scales with the width: 344 at 375, 688 at 750. The cell's margins in cellForRow() use the
    // same base, which keeps picture and row in proportion.
    return width() * 344.0 / 375;
}

TableViewCell *VentureTestViewController::cellForRow(TableView *, const IndexPath &) {
    auto *cell = new VentureTableViewCell;
    const int w = width();
    // Multiplies before dividing, because these are integers: at 414 the margins are 77 and 55,
    // whereas 70 / 375 taken first would be 0.
    cell->setConstraints(w * 70 / 375, w * 70 / 375, w * 50 / 375);
    return cell;
}

qreal VentureTestViewController::heightForFooter(TableView *, int) {
    return 240;
}

QWidget *VentureTestViewController::viewForFooter(TableView *, int) {
    // The one footer made in viewDidLoad() serves each reload, so its delegate and button
    // connections stay in place.
    return m_footer;
}

void VentureTestViewController::didSelectRow(TableView *, const IndexPath &) {}

void VentureTestViewController::didClickInView(Button *btn, QWidget *view) {
    // Clicks from other views belong to the base class; the tags below mean something only for the
    // footer.
    if (view != m_footer) {
        PagedTableViewController::didClickInView(btn, view);
        return;
    }
    if (btn->tag() != 0) {
        commitRisk();
        return;
    }
    // Cleared before the push, as the question screen takes its index and answer from the run when
    // it appears and would otherwise resume an earlier one.
    Questionnaire::shared()->reset();
    auto *question = new RiskTestViewController;
    question->setPassDic(passDic());
    question->setDismissProcess(dismissProcess());
    navigationController()->pushViewController(question, true);
}

void VentureTestViewController::commitRisk() {
    if (m_submitting)
        return;
    // Stays set until the verdict or its failure arrives, so repeated taps send one request.
    m_submitting = true;
    Questionnaire::submit(this, Questionnaire::DefaultAnswers);
}

void VentureTestViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (!Questionnaire::isVerdict(task))
        return;
    m_submitting = false;
    Questionnaire::showVerdict(this, task);
}

void VentureTestViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    // Only a failed submission unlocks the button; other requests' errors get just the base
    // handling.
    if (task->ident == AssetsApi::FractionPath)
        m_submitting = false;
}

void VentureTestViewController::leftAction() {
    FlowEnd::leave(this, QStringLiteral("VentureTestViewController"), 2, dismissProcess());
}
