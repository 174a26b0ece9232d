#pragma once

#include "core/api/FundApi.h"
#include "core/screens/PagedTableViewController.h"
#include "home/models/MoreAllFundInfo.h"

#include <QPointer>

class AllFundChipsView;
class AllFundLeftTitleView;
class AllFundRightTitleView;
class PagingScrollView;

// All funds of one type in two linked tables: the frozen name column (the list's table) and the eight figures in
// a block that also scrolls sideways. A page of the all-funds screen by fund type, or, with passDic "searchDic",
// the result of the tag filter with its choices as chips.
class AllFundViewController : public PagedTableViewController {
    Q_OBJECT
public:
    explicit AllFundViewController(FundApi::FundType orderBy = FundApi::FundType::All);

    FundApi::FundType orderType() const { return m_orderType; }
    bool isFilter() const { return !m_params.isEmpty(); }
    QVariantMap params() const { return m_params; }
    TableView *leftTableView() const { return myTableView(); }
    TableView *rightTableView() const { return m_rightTableView; }
    PagingScrollView *rightTableViewContainer() const { return m_rightTableViewContainer; }
    AllFundChipsView *chipsView() const { return m_chipsView; }
    // The fund of a row, read from the list's compact row.
    MoreAllFundInfo fund(int row) const;

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;
    void requestPage() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(TableView *from, TableView *to);
    void highlightRow(int row, bool highlighted);
    void placeRightTable();

    FundApi::FundType m_orderType;
    QVariantMap m_params;
    bool m_loaded = false;
    int m_highlightedRow = -1;
    QWidget *m_container = nullptr;
    PagingScrollView *m_rightTableViewContainer = nullptr;
    TableView *m_rightTableView = nullptr;
    AllFundChipsView *m_chipsView = nullptr;
    QPointer<AllFundLeftTitleView> m_leftTitle;
    QPointer<AllFundRightTitleView> m_rightTitle;
};
