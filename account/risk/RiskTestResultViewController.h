/*
 * Backs the questionnaire's closing page with a table driven through data source and delegate
 * overrides, plus a footer reached by its own pointer. The assigned level lives in one result
 * model that the page holds by value. The accessors only expose current state, so they are
 * meaningful once the page has loaded.
 */
#pragma once

#include "account/risk/RiskResultModel.h"
#include "core/screens/PagedTableViewController.h"

class RiskTestFooterView;
class TableView;

// "风险测评结果": the level the server assigned, its description, taking the questionnaire again, and "完成",
// which ends the questionnaire for its opener with 0.
class RiskTestResultViewController : public PagedTableViewController {
    Q_OBJECT
public:
    RiskTestResultViewController();

    RiskResultModel result() const { return m_result; }
    TableView *tableView() const { return m_tableView; }
    RiskTestFooterView *footerView() const { return m_footer; }

    void nextButtonAction();
    void repeatRiskAction();

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void rightAction() override;

private:
    qreal descriptionHeight() const;
    void initRiskFooterView();
    void pushQuestionnaire(const QVariantMap &passDic);

    // Held by value, so result() hands its caller a copy and assigning to that copy leaves the
    // page as it is.
    RiskResultModel m_result;
    // Starts null and footerView() returns it unchecked, so a caller that asks too early gets
    // null.
    RiskTestFooterView *m_footer = nullptr;
    bool m_finished = false;
};
