/*
 * Feeds the history table from a list it does not own and a set of hot tags it copies. The table
 * pulls rows through the data source methods, while taps and drags leave through two callbacks:
 * one for rows and their buttons, one for texts to run. The tag and failure setters only store
 * their values, so the table must be reloaded before a change shows. The list behind the pointer
 * has to outlive its use here.
 */
#include "home/search/SearchHistoryViewController.h"

#include "core/screens/NetworkErrorView.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "home/search/SearchHistoryTableViewCell.h"
#include "home/search/SearchHistoryTableViewCell0.h"
#include "platform/Button.h"

#include <QScopedValueRollback>

namespace {
constexpr int EntryHeight = 40;
constexpr int TagsPerLine = 4;
constexpr qreal TagHeight = 30;
constexpr qreal TagTop = 47;
constexpr qreal TagLineStep = 57.5;
} // namespace

SearchHistoryViewController::SearchHistoryViewController() {
    setIsVolatile(true);
}

// Serves as both data source and delegate of the table, and treats a drag of the history as a
// request for the empty text.
void SearchHistoryViewController::setTableView(TableView *tableView) {
    m_table = tableView;
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    connect(tableView, &ScrollView::didScroll, this, [this] {
        // The answer reloads this table, which scrolls it again while the finger is still down: answer the
        // finger, not the reload.
        if (m_answeringDrag || !m_table || !m_table->isDragging() || !m_processTagCallBack)
            return;
        // The rollback restores the flag on every way out of this scope, so the next drag step is
        // answered again.
        const QScopedValueRollback answering(m_answeringDrag, true);
        m_processTagCallBack(QString());
    });
}

// The static empty list gives the returned reference something lasting to point at before a list
// has been set.
const QList<SearchHistInfo> &SearchHistoryViewController::entries() const {
    static const QList<SearchHistInfo> none;
    return m_searchHistInfoArray ? *m_searchHistInfoArray : none;
}

int SearchHistoryViewController::numberOfSections(TableView *) {
    return 1;
}

int SearchHistoryViewController::numberOfRowsInSection(TableView *, int) {
    // The extra one is the tag row: no entries give 1 row, three give 4, and nine are capped at 6,
    // which shows the first five.
    return qMin(int(entries().size()) + 1, MaxRows);
}

qreal SearchHistoryViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.row == 0 ? firstRowHeight() : EntryHeight;
}

qreal SearchHistoryViewController::heightForHeader(TableView *, int) {
    return 0.1;
}

qreal SearchHistoryViewController::firstRowHeight() const {
    return SearchHistoryTableViewCell0::Height;
}

// Built anew on each call instead of dequeued, so the tags or the failure message always match the
// current state.
TableViewCell *SearchHistoryViewController::firstRowCell() {
    auto *cell = new SearchHistoryTableViewCell0;
    cell->resize(CellKit::ScreenWidth, SearchHistoryTableViewCell0::Height);
    addTagButtons(cell);
    return cell;
}

void SearchHistoryViewController::addTagButtons(QWidget *cell) {
    // A stored failure takes the place of the tags, even if older tags are still held, until
    // setTagArray clears it. Its view runs from 35 to 160, ending where the history heading
    // starts.
    if (!m_tagFailure.isEmpty()) {
        auto *failure = new NetworkErrorView(cell);
        failure->setMessage(m_tagFailure);
        failure->setRefreshPrecessBlock(m_tagRetry);
        failure->setGeometry(0, TagTop - 12, CellKit::ScreenWidth,
                             SearchHistoryTableViewCell0::Height - 40 - TagTop + 12);
        return;
    }
    // The 90 is two side margins of 15 and three gaps of 20. On a screen 375 wide each tag is
    // 71.25 wide, and the second starts at 106.25.
    const qreal w = (CellKit::ScreenWidth - 90) / 4.0;
    qreal x = 15;
    qreal y = TagTop;
    for (int i = 0; i < qMin(int(m_tagArray.size()), MaxTags); ++i) {
        auto *tag = new Button(m_tagArray.at(i), cell);
        tag->setFont(Fonts::system(14));
        tag->setTitleColor(Utils::getHexColor(QStringLiteral("666666")));
        tag->setBorder(0.5, Utils::getHexColor(QStringLiteral("dedede")));
        tag->setGeometry(QRectF(x, y, w, TagHeight).toRect());
        // The button keeps its own copy of the text, so a tap runs what it shows even after the
        // tag list is replaced.
        const QString text = m_tagArray.at(i);
        connect(tag, &Button::clicked, this, [this, text] {
            if (m_processTagCallBack)
                m_processTagCallBack(text);
        });
        x += w + 20;
        // After the fourth tag the next line starts at 104.5; its tags end at 134.5, clear of the
        // heading at 160.
        if ((i + 1) % TagsPerLine == 0) {
            x = 15;
            y += TagLineStep;
        }
    }
}

TableViewCell *SearchHistoryViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    BaseCell *cell = nullptr;
    if (indexPath.row == 0) {
        // A subclass that overrides firstRowCell must return a BaseCell: the cast is unchecked,
        // and the delegate and index path are set through it below.
        cell = static_cast<BaseCell *>(firstRowCell());
    } else {
        auto *entry = static_cast<SearchHistoryTableViewCell *>(
            tableView->dequeueReusableCell(QStringLiteral("SearchHistoryTableViewCell")));
        if (!entry)
            entry = new SearchHistoryTableViewCell;
        // Row 1 shows entry 0. value() gives a default entry when the index is past the end of the
        // list.
        const QString text = entries().value(indexPath.row - 1).histText;
        entry->leftTitleLB->setText(text);
        // The × says which entry it takes away.
        entry->deleteBtn->setAccessibleName(OutsideText::join(QStringLiteral("删除%1"), text));
        cell = entry;
    }
    cell->setDelegate(this);
    cell->setIndexPath(indexPath);
    return cell;
}

// Row 0 holds the tags and the clear button, which report their own clicks, so a tap on the row
// itself is ignored.
void SearchHistoryViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.row >= 1 && m_processCallBack)
        m_processCallBack(true, indexPath);
}

// The row is passed on as the table counts it: 0 means clear, and row n stands for entry n - 1.
void SearchHistoryViewController::didClickInView(Button *, QWidget *, const IndexPath &indexPath) {
    if (m_processCallBack)
        m_processCallBack(false, indexPath);
}
