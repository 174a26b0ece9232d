/*
 * Adapts the shared programme list screen to the full list by supplying its request, reply
 * handling, rate figures and the header and footer heights.
 */
#pragma once

#include "programmes/ProgrammeListViewController.h"

// "全部组合": every programme the server offers, six a page.
class MoreCombinationViewController : public ProgrammeListViewController {
    Q_OBJECT
public:
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;
    void requestPage() override;
    void showFigures(IndexTableViewCell *cell, const CaseModel &programme) override;
};
