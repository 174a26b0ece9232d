#pragma once

#include "core/screens/PagedTableViewController.h"

class TableView;
class VentureFooter;

// The risk gate's entry ("风险测评"): take the questionnaire or submit the default answers. Its block gets 0
// when the result page is closed with "完成" and 2 when the user leaves the questionnaire.
class VentureTestViewController : public PagedTableViewController {
    Q_OBJECT
public:
    VentureTestViewController();

    VentureFooter *footerView() const { return m_footer; }

    using PagedTableViewController::didClickInView;

    void didClickInView(Button *btn, QWidget *view) override;
    void commitRisk();

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void leftAction() override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    VentureFooter *m_footer = nullptr;
    bool m_submitting = false;
};
