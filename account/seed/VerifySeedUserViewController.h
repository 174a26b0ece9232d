#pragma once

#include "core/screens/PagedTableViewController.h"

class AccountField;
class VerifySeedUserTableViewCell3;

// "认证种子用户": takes an invitation code and, once the server accepts it, opens the user's own code.
class VerifySeedUserViewController : public PagedTableViewController {
    Q_OBJECT
public:
    VerifySeedUserViewController() = default;

    TableView *tableView() const { return m_tableView; }
    AccountField *codeInput() const { return m_codeInput; }

    void sendReqestData();
    void textFieldDidBeginEditing();
    void textFieldDidEndEditing();

    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    // The form row is made once, so the typed code survives the table laying its rows out again.
    VerifySeedUserTableViewCell3 *m_formCell = nullptr;
    AccountField *m_codeInput = nullptr;
    bool m_sending = false;
};
