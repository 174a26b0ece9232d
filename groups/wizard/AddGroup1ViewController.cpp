/*
 * Puts together the wizard's first step as a table of two sections with one row each. Section 0
 * has the step header over the name row; section 1 has a plain band over the taller second cell.
 * Both header views are built on first request and kept in members, so later requests get the same
 * widgets. The right button pushes a new second step.
 */
#include "groups/wizard/AddGroup1ViewController.h"

#include "core/screens/SectionView.h"
#include "groups/wizard/AddGroup2ViewController.h"
#include "groups/wizard/AddGroupHeader.h"
#include "groups/wizard/AddGroupTableViewCell1.h"
#include "groups/wizard/AddGroupTableViewCell2.h"
#include "groups/wizard/WizardProgress.h"
#include "platform/NavigationController.h"

namespace {
// Used both for the height reported to the table and for the band widget's size, so that the two
// agree.
constexpr int BandHeight = 25;
}

void AddGroup1ViewController::viewDidLoad() {
    GroupTableScreen::viewDidLoad();
    setTitle(QStringLiteral("组合"));
    showRightButton(QStringLiteral("下一步"), true);
    setMyTableView(tableView());
}

int AddGroup1ViewController::numberOfSections(TableView *) {
    return 2;
}

int AddGroup1ViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

qreal AddGroup1ViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? AddGroupHeader::Height : BandHeight;
}

QWidget *AddGroup1ViewController::viewForHeader(TableView *, int section) {
    // One stored band is enough because section 1 is the only section besides 0; a further section
    // would be handed the same widget.
    if (section != 0) {
        if (!m_band) {
            m_band = makeSectionView<QWidget>(this);
            m_band->resize(WizardProgress::screenWidth(), BandHeight);
        }
        return m_band;
    }
    if (!m_header) {
        m_header = makeSectionView<AddGroupHeader>(this);
        // Sets how far before the right edge the progress bar stops; the second step passes 2. The
        // header's constructor texts already suit the first step.
        m_header->setTrailConstraint(WizardProgress::trailAtStep(1));
    }
    return m_header;
}

qreal AddGroup1ViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.section == 0 ? 50 : 300;
}

TableViewCell *AddGroup1ViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    // The two sections use different cell classes, so each has its own reuse name, matching the
    // one its class gives the base.
    if (indexPath.section == 0) {
        TableViewCell *cell = tableView->dequeueReusableCell(QStringLiteral("AddGroupTableViewCell1"));
        return cell ? cell : new AddGroupTableViewCell1;
    }
    TableViewCell *cell = tableView->dequeueReusableCell(QStringLiteral("AddGroupTableViewCell2"));
    return cell ? cell : new AddGroupTableViewCell2;
}

void AddGroup1ViewController::rightAction() {
    if (NavigationController *nav = navigationController())
        nav->pushViewController(new AddGroup2ViewController, true);
}
