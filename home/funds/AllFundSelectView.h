#pragma once

#include "core/widgets/ActionInViewDelegate.h"
#include "home/funds/AllFundFilterState.h"
#include "platform/TableView.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class Button;
class FundSelectHeaderl2;
class PagingScrollView;

// The "基金筛选" drawer over the whole window: a backdrop and, on the right, two pages, the categories and the
// tags of the category being edited. "确定" on the first page asks for the result; "取消" clears every choice.
class AllFundSelectView : public QWidget,
                          public TableViewDataSource,
                          public TableViewDelegate,
                          public ActionInViewDelegate {
    Q_OBJECT
public:
    explicit AllFundSelectView(AllFundFilterState *state, QWidget *parent = nullptr);

    PagingScrollView *pages() const { return m_pages; }
    TableView *firstLevel() const { return m_firstLevel; }
    TableView *secondLevel() const { return m_secondLevel; }
    Button *sureButton() const { return m_sureButton; }
    Button *cancelButton() const { return m_cancelButton; }
    Button *backButton() const { return m_backButton; }
    bool showsSecondLevel() const;
    // The header of a second-level section, while it is laid out.
    FundSelectHeaderl2 *header(int section) const;

    void reloadLevels();
    // Takes the drawer off the window; it keeps its state for the next opening.
    void removeFromWindow();

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    void didClickInView(Button *btn, QWidget *view) override;

Q_SIGNALS:
    void confirmed();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *page(Button **left, Button **right, TableView **table);
    void showFirstLevel();
    void showSecondLevel();

    AllFundFilterState *m_state;
    QWidget *m_backdrop;
    PagingScrollView *m_pages;
    QWidget *m_firstPage;
    QWidget *m_secondPage;
    TableView *m_firstLevel = nullptr;
    TableView *m_secondLevel = nullptr;
    Button *m_sureButton = nullptr;
    Button *m_cancelButton = nullptr;
    Button *m_secondSureButton = nullptr;
    Button *m_backButton = nullptr;
    QHash<int, QPointer<FundSelectHeaderl2>> m_headers;
};
