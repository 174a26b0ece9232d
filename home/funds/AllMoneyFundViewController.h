/*
 * Declares a list screen that serves as data source and delegate of its own table and works in one
 * of two modes, settled in viewDidLoad by whether filter parameters were passed in.
 */
#pragma once

#include "core/api/FundApi.h"
#include "core/screens/PagedTableViewController.h"

#include <QPointer>

class AllFundChipsView;
class AllMoneyFundHeaderView;

// Money-market funds with income per ten thousand units and the seven-day yield: the "货币型" page of the
// all-funds screen, or, with passDic "searchDic", the tag filter's result for money funds.
class AllMoneyFundViewController : public PagedTableViewController {
    Q_OBJECT
public:
    explicit AllMoneyFundViewController(FundApi::FundType orderBy = FundApi::FundType::Money);

    FundApi::FundType orderType() const { return m_orderType; }
    // Meaningful only after viewDidLoad, which fills the parameters; before that it is false even
    // for a filter result.
    bool isFilter() const { return !m_params.isEmpty(); }
    // Null for a plain list, and before viewDidLoad.
    AllFundChipsView *chipsView() const { return m_chipsView; }

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;
    void requestPage() override;

private:
    // Sent with the plain list request only.
    FundApi::FundType m_orderType;
    QVariantMap m_params;
    // Set at the first appearance, so that later ones do not load again.
    bool m_loaded = false;
    AllFundChipsView *m_chipsView = nullptr;
    // Held weakly, as the header may be destroyed with the views around it; viewForHeader then
    // makes another.
    QPointer<AllMoneyFundHeaderView> m_header;
};
