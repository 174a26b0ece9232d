#pragma once

#include "core/screens/PagedTableViewController.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "funds/models/FundDepInfo.h"
#include "funds/models/FundDepPayInfo.h"
#include "funds/models/FundDepSaleInfo.h"

#include <optional>

// The fund's profile: basic facts, investment idea and strategy (each folding when long), purchase and
// redemption fees, and the operating fees.
class FundDepositionViewController : public PagedTableViewController {
    Q_OBJECT
public:
    FundDepositionViewController();

    TableView *tableView() const { return m_tableView; }
    const std::optional<FundDepInfo> &fundDepInfo() const { return m_fundDepInfo; }

    void sendReqestData();

    // The idea and strategy texts as the rows show them, and their measured height.
    static QString richText(const QString &text);
    static qreal textHeight(const QString &text);
    // The height of the whole lines of such text that fit in `limit`, so a folded text never shows half a line.
    static qreal foldedHeight(qreal limit);

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;
    using PagedTableViewController::didClickInView;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;

private:
    QString ideaText() const;
    QString strategyText() const;
    bool isExpanded(int section) const;
    TableViewCell *textCell(const IndexPath &indexPath);
    TableViewCell *feeCell(int row);

    DepositionPlan_FundInfo m_fundInfo;
    std::optional<FundDepInfo> m_fundDepInfo;
    QList<FundDepPayInfo> m_payInfoArray;
    QList<FundDepSaleInfo> m_saleInfoArray;
    bool m_isLoadeMoreBtnSelected = false;
    bool m_isLoadeMoreBtnSelected2 = false;
};
