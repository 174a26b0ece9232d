#pragma once

#include "core/api/AssetsApi.h"
#include "core/screens/PagedTableViewController.h"
#include "trading/models/AmountRecordInfo.h"

#include <QPointer>
#include <QStringList>

#include <functional>

class MoneyDetailTitleView;
class MenuTableView;

// The cash account's movements, one list at a time, chosen from the title's menu: income ("收益"), transfers in
// ("转入") and out ("转出"). Each list keeps its own pages, short page, cached page and no-data state; a reply lands
// in the list it asked for.
class AmountChangeRecordViewController : public PagedTableViewController {
    Q_OBJECT
public:
    static constexpr int PageSize = 20;

    AmountChangeRecordViewController();

    TableView *tableView() const { return m_tableView; }
    MoneyDetailTitleView *titleView() const { return m_titleView; }
    TableView *selectView() const;
    bool selectViewIsShow() const { return m_selectViewIsShow; }
    AssetsApi::CashFlow typeBussiness() const { return m_typeBussiness; }
    int checkIndex() const { return m_checkIndex; }
    // The records of a list as loaded so far.
    QList<AmountRecordInfo> records(AssetsApi::CashFlow flow);

    void refreshAction();
    void loadMoreAction();
    // Chooses the menu row: 0 income, 1 transfers in, 2 transfers out.
    void chooseRow(int row);

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view) override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;

private:
    struct Pages {
        int page = 1;
        QVariantList items;
        QVariantList surplus;
        QVariantList cache;
        bool noData = false;
        // Its last page came empty.
        bool atEnd = false;
        // A first page has come back, even an empty one: choosing the list again asks nothing.
        bool loaded = false;
    };
    // Runs `work` on the pages of a list; money in keeps them in the base class's own fields.
    void withPages(AssetsApi::CashFlow flow, const std::function<void(Pages &pages)> &work);

    AmountRecordInfo shownRecord(int row);
    void request(AssetsApi::CashFlow flow);
    void showMenu(bool show);
    void updateNoData();

    MoneyDetailTitleView *m_titleView = nullptr;
    QPointer<MenuTableView> m_selectView;
    bool m_selectViewIsShow = false;
    const QStringList m_menus{QStringLiteral("收益"), QStringLiteral("转入"), QStringLiteral("转出")};
    AssetsApi::CashFlow m_typeBussiness = AssetsApi::CashFlow::Income;
    int m_checkIndex = 0;
    bool m_inNoData = false;
    bool m_inLoaded = false;
    Pages m_outPages;
    Pages m_incomePages;
};
