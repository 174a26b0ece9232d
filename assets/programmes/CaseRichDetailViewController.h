/*
 * Declares a read-only table screen that works on its own copy of a programme order, taken when
 * the screen loads.
 */
#pragma once

#include "core/screens/TableScreen.h"
#include "programmes/models/CaseModel.h"

// "本方案持有的资产明细": the money figures of one bought programme order as it was handed over.
class CaseRichDetailViewController : public TableScreen {
    Q_OBJECT
public:
    TableView *tableView() const { return m_tableView; }
    const CaseModel &userCaseModel() const { return m_userCaseModel; }

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    // Created on the first request for the header, null before that.
    QWidget *m_header = nullptr;
    // A copy, so later changes to the caller's order do not show here.
    CaseModel m_userCaseModel;
};
