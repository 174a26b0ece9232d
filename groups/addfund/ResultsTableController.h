/*
 * Declares a panel that serves as data source and delegate of its own table, so the table calls
 * back into it for counts, heights and cells. The hit list and the fold flag together decide the
 * rows, and neither setter redraws, so a reload has to follow a change of either.
 */
#pragma once

#include "core/widgets/ActionInCellDelegate.h"
#include "core/widgets/ActionInViewDelegate.h"
#include "home/search/SearchFundInfo.h"
#include "platform/TableView.h"
#include "platform/ViewController.h"

#include <QList>

// The fund hits the add-fund screen lays over itself while a search text stands: a heading, at most five hits
// and a "more" row. It sends nothing and hands nothing back.
class ResultsTableController : public ViewController,
                               public TableViewDataSource,
                               public TableViewDelegate,
                               public ActionInCellDelegate,
                               public ActionInViewDelegate {
    Q_OBJECT
public:
    // Both the number of hits shown while folded and the threshold for folding: exactly five hits
    // are shown in full, and folding starts at six.
    static constexpr int FoldedHits = 5;
    static constexpr int HeadingHeight = 25;
    static constexpr int MoreHeight = 30;

    // Touching the table loads the view.
    TableView *tableView();

    const QList<SearchFundInfo> &filteredArray() const { return m_filteredArray; }
    void setFilteredArray(const QList<SearchFundInfo> &hits) { m_filteredArray = hits; }
    bool isLoadeMoreFundBtnSelected() const { return m_isLoadeMoreFundBtnSelected; }
    // The flag outlives a change of hits: setFilteredArray does not reset it, so a later list is
    // unfolded as well.
    void setIsLoadeMoreFundBtnSelected(bool selected) { m_isLoadeMoreFundBtnSelected = selected; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;

    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;
    void didClickInView(Button *btn, QWidget *view) override;

protected:
    void viewDidLoad() override;

private:
    bool isFolded() const { return !m_isLoadeMoreFundBtnSelected && m_filteredArray.size() > FoldedHits; }
    // While folded, rows 1 to 5 are hits and row 6 is the closing row. Unfolded, row 6 is simply
    // the sixth hit, hence the check of isFolded first.
    bool isMoreRow(int row) const { return isFolded() && row == FoldedHits + 1; }

    // Null until viewDidLoad has run; afterwards owned by this panel as its Qt child.
    TableView *m_tableView = nullptr;
    QList<SearchFundInfo> m_filteredArray;
    bool m_isLoadeMoreFundBtnSelected = false;
};
