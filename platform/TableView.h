#pragma once

#include "platform/ScrollView.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>

#include <vector>

class TableView;
class TableViewCell;

struct IndexPath {
    int section = 0;
    int row = 0;
    bool isValid() const { return section >= 0 && row >= 0; }
    friend bool operator==(const IndexPath &a, const IndexPath &b) = default;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView *tableView);
    virtual int numberOfRowsInSection(TableView *tableView, int section);
    virtual TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath);
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual qreal heightForRow(TableView *tableView, const IndexPath &indexPath);
    virtual qreal heightForHeader(TableView *tableView, int section);
    virtual QWidget *viewForHeader(TableView *tableView, int section);
    virtual qreal heightForFooter(TableView *tableView, int section);
    virtual QWidget *viewForFooter(TableView *tableView, int section);
    virtual void didSelectRow(TableView *tableView, const IndexPath &indexPath);
};

// A list in sections and rows. Only the rows in view exist as widgets: cells scrolled out are recycled through
// dequeueReusableCell(), so a list of 10,000 rows scrolls as fast as one of 10. A row that shows words is a stop of
// Tab of its own unless it holds a text box, and Tab past the last item in view brings the next one in. A reload
// leaves the keyboard on the row it was on, found by what it reads, wherever that row now lies in view.
class TableView : public ScrollView {
    Q_OBJECT
public:
    explicit TableView(QWidget *parent = nullptr);
    ~TableView() override;

    void setDataSource(TableViewDataSource *dataSource) { m_dataSource = dataSource; }
    void setDelegate(TableViewDelegate *delegate) { m_delegate = delegate; }
    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height) { m_rowHeight = height; }
    // With an estimate (above 0), a row is measured (heightForRow) only as it comes into view, and stands at the
    // estimate until then: a reload of a long list of rows that measure their text costs what the rows shown do.
    void setEstimatedRowHeight(qreal height) { m_estimatedRowHeight = height; }
    void setSeparatorsVisible(bool visible) { m_separatorsVisible = visible; }
    void setTableHeaderView(QWidget *view);
    QWidget *tableHeaderView() const { return m_tableHeader; }
    void setTableFooterView(QWidget *view);

    void reloadData();
    TableViewCell *dequeueReusableCell(const QString &identifier);

    int numberOfSections() const { return m_rowCounts.size(); }
    int numberOfRowsInSection(int section) const { return m_rowCounts.value(section); }
    // The cell of a row in view, else nullptr.
    TableViewCell *cellForRow(const IndexPath &indexPath) const;
    QList<TableViewCell *> visibleCells() const;
    // The row under a point of the view; invalid when there is none.
    IndexPath indexPathForRowAt(const QPoint &position) const;
    QRectF rectForRow(const IndexPath &indexPath) const;
    void scrollToRow(const IndexPath &indexPath, bool animated);
    // Selects a row as a tap on it does.
    void selectRow(const IndexPath &indexPath);
    // The row in view that reads `words` to a screen reader, the nearest to `near` of those alike; null where none
    // does.
    TableViewCell *rowReading(const QString &words, const IndexPath &near) const;
    // The row `cell` shows; invalid when it shows none.
    IndexPath indexPathForCell(const TableViewCell *cell) const;
    // The place in the list's order of what `view`, a row, header or footer in view, shows: the table's header first,
    // each section's header, rows and footer, the table's footer last; -1 for a view that shows none. It stays as
    // rows above are measured and move.
    int orderOf(const QWidget *view) const;
    // Cells alive, in view or waiting for reuse.
    int liveCellCount() const {
        laidOut();
        return m_liveCells.size();
    }

protected:
    void layoutContent() override;
    void tapped(const QPoint &position) override;
    // A tap that landed on no row (empty space, a header or a footer).
    virtual void tappedOutsideRows(const QPoint &position) { Q_UNUSED(position) }

private:
    enum class Kind : quint8 { TableHeader, SectionHeader, Row, SectionFooter, TableFooter };
    // One per row, header and footer of a long list: kept small.
    struct Item {
        qreal top;
        qreal height;
        int section;
        int row;
        Kind kind;
        bool measured = true;
    };

    // What is asked of the rows in view is asked of them as the latest changes place them.
    void laidOut() const { const_cast<TableView *>(this)->layoutIfNeeded(); }
    int itemAt(qreal y) const;
    // Measures the item `itemIndex` if it is an estimated row, moving the items below it; how much it grew.
    qreal measure(int itemIndex, TableViewDelegate *delegate);
    // Measures the estimated rows that stand in view, moving the items below them; true when a height changed.
    // `shift` is how far the view moves with rows measured above its top.
    bool measureRowsInView(qreal &shift);
    int rowItemIndex(const IndexPath &indexPath) const;
    // The row of a cell as last laid out, laying nothing out: before a reload, the data source may no longer hold
    // the rows a pending layout would measure.
    IndexPath shownIndexPath(const TableViewCell *cell) const;
    QWidget *widgetForItem(const Item &item);
    void recycle(int itemIndex, QWidget *widget);
    // Hides a row's cell and puts it in the pool, or deletes it where it has no kind to be reused as.
    void retire(TableViewCell *cell);
    // Hides a view of the list; the focus in it goes to the list.
    void hideKeepingFocus(QWidget *widget);

    TableViewDataSource *m_dataSource = nullptr;
    TableViewDelegate *m_delegate = nullptr;
    qreal m_rowHeight = 44;
    qreal m_estimatedRowHeight = 0;
    bool m_separatorsVisible = true;
    QPointer<QWidget> m_tableHeader;
    QPointer<QWidget> m_tableFooter;
    std::vector<Item> m_items;
    QList<int> m_rowCounts;
    QHash<int, QPointer<QWidget>> m_visible;
    QList<int> m_sectionRowStart;
    QHash<QString, QList<TableViewCell *>> m_reusePool;
    QSet<TableViewCell *> m_liveCells;
    // Through a reload, the cell the keyboard is on and its row; the row a cell is asked for meanwhile.
    TableViewCell *m_keptCell = nullptr;
    IndexPath m_keptRow{-1, -1};
    IndexPath m_asking{-1, -1};
};
