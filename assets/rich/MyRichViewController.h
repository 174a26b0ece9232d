#pragma once

#include "core/screens/PagedTableViewController.h"
#include "core/widgets/TableRows.h"
#include "trading/models/UserAsset.h"

class QLabel;

// "实盘账户": the real account's totals over its cash-account and held-funds rows, or, signed out, a panel with
// sign-in and sign-up. Signed in, the totals are asked again every time the page shows.
class MyRichViewController : public PagedTableViewController {
    Q_OBJECT
public:
    TableView *tableView() const { return m_tableView; }
    QWidget *unLoginView() const { return m_unLoginView; }
    Button *registButton() const { return m_registButton; }
    Button *loginButton() const { return m_loginButton; }
    const UserAsset &userAsset() const { return m_userAsset; }
    const UserAsset &fundAsset() const { return m_fundAsset; }
    const UserAsset &bbAsset() const { return m_bbAsset; }
    // The header over the account's categories, one entry a row.
    TableRows &rows() { return m_rows; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

    void registAction();
    void loginAction();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;

private:
    void requestAssets();
    void requestUserInfo();
    TableViewCell *headerCell();
    // A category of the account: its icon, name and figures (the hint beside them where `hint`), and the page a
    // tap on it opens.
    TableRow categoryRow(const QString &icon, const QString &name, const UserAsset *asset, bool hint,
                         const QString &page);
    TableViewCell *categoryCell(const QString &icon, const QString &name, const UserAsset &asset, bool hint);
    void push(const QString &className);
    void registered();

    QWidget *m_unLoginView = nullptr;
    Button *m_registButton = nullptr;
    Button *m_loginButton = nullptr;
    QWidget *m_footer = nullptr;
    QLabel *m_disclosure = nullptr;
    TableRows m_rows;
    UserAsset m_userAsset;
    UserAsset m_fundAsset;
    UserAsset m_bbAsset;
};
