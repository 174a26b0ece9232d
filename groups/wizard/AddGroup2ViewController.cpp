/*
 * Puts together the wizard's second step: one section with the step header, a single row and a
 * footer. The header and footer are built on first request and then kept, so their texts are set
 * only once. A tap on the row presents the add-fund screen inside a navigation controller of its
 * own, rather than pushing it onto the wizard's stack.
 */
#include "groups/wizard/AddGroup2ViewController.h"

#include "core/screens/SectionView.h"
#include "core/widgets/ColouredLabels.h"
#include "groups/addfund/AddFundViewController.h"
#include "groups/wizard/AddGroupHeader.h"
#include "groups/wizard/AddGroupSetp2Footer.h"
#include "groups/wizard/AddGroupSetp2TableViewCell.h"
#include "groups/wizard/WizardProgress.h"
#include "platform/NavigationController.h"

#include <QDebug>

void AddGroup2ViewController::viewDidLoad() {
    GroupTableScreen::viewDidLoad();
    setTitle(QStringLiteral("组合"));
    showRightButton(QStringLiteral("创建"), false);
    setMyTableView(tableView());
}

int AddGroup2ViewController::numberOfSections(TableView *) {
    return 1;
}

int AddGroup2ViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

qreal AddGroup2ViewController::heightForHeader(TableView *, int) {
    return AddGroupHeader::Height;
}

QWidget *AddGroup2ViewController::viewForHeader(TableView *, int) {
    if (!m_header) {
        m_header = makeSectionView<AddGroupHeader>(this);
        // The argument is the step number, which moves the bar's end on from where the first step
        // had it.
        m_header->setTrailConstraint(WizardProgress::trailAtStep(2));
        // AddGroupHeader starts with the first step's title and description, so both are replaced
        // here.
        m_header->stempLB->setText(QStringLiteral("第二步"));
        m_header->descLB->setText(QStringLiteral("现在，你最多可以添加20只基金"));
    }
    return m_header;
}

QWidget *AddGroup2ViewController::viewForFooter(TableView *, int) {
    if (!m_footer)
        m_footer = makeSectionView<AddGroupSetp2Footer>(this);
    return m_footer;
}

qreal AddGroup2ViewController::heightForRow(TableView *, const IndexPath &) {
    return 60;
}

TableViewCell *AddGroup2ViewController::cellForRow(TableView *tableView, const IndexPath &) {
    TableViewCell *cell = tableView->dequeueReusableCell(QStringLiteral("AddGroupSetp2TableViewCell"));
    return cell ? cell : new AddGroupSetp2TableViewCell;
}

void AddGroup2ViewController::didSelectRow(TableView *, const IndexPath &) {
    auto *addFund = new AddFundViewController;
    // The callback only logs the flag as a number. It captures nothing, so it does not depend on
    // this screen still existing when it runs.
    addFund->setDismisCallBack([](CallBackFlag flag) { qDebug() << "add-fund closed with" << int(flag); });
    presentViewController(new NavigationController(addFund), true);
}
