#include "platform/TableView.h"

#include "platform/AccessibleRow.h"
#include "platform/FocusMarks.h"
#include "platform/Keyboard.h"
#include "platform/RefreshControl.h"
#include "platform/TableViewCell.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace {

// Whether `cell` holds a box a person types in: one that only shows a value, as a balance, leaves its row to be read
// as a whole.
bool holdsTextBox(const QWidget *cell) {
    const auto widgets = cell->findChildren<QWidget *>();
    return std::any_of(widgets.cbegin(), widgets.cend(), [](const QWidget *w) {
        return (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w) ||
                qobject_cast<const QPlainTextEdit *>(w)) &&
               w->isEnabled();
    });
}

bool showsText(const QWidget *cell) {
    const auto labels = cell->findChildren<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(),
                       [cell](const QLabel *label) { return label->isVisibleTo(cell) && !label->text().isEmpty(); });
}

// Whether a reader hears words of `cell` of its own, not its controls': a text, a text with links drawn by its
// control, a picture or a chart that says something.
bool readsWords(const QWidget *cell) {
    const QList<QWidget *> texts = AccessibleRow::readTexts(cell);
    return std::any_of(texts.cbegin(), texts.cend(), [](QWidget *text) {
        return !QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name).trimmed().isEmpty();
    });
}

} // namespace

int TableViewDataSource::numberOfSections(TableView *) {
    return 1;
}

int TableViewDataSource::numberOfRowsInSection(TableView *, int) {
    return 0;
}

TableViewCell *TableViewDataSource::cellForRow(TableView *, const IndexPath &) {
    return nullptr;
}

qreal TableViewDelegate::heightForRow(TableView *tableView, const IndexPath &) {
    return tableView->rowHeight();
}

qreal TableViewDelegate::heightForHeader(TableView *, int) {
    return 0;
}

QWidget *TableViewDelegate::viewForHeader(TableView *, int) {
    return nullptr;
}

qreal TableViewDelegate::heightForFooter(TableView *, int) {
    return 0;
}

QWidget *TableViewDelegate::viewForFooter(TableView *, int) {
    return nullptr;
}

void TableViewDelegate::didSelectRow(TableView *, const IndexPath &) {}

TableView::TableView(QWidget *parent)
    : ScrollView(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xf5f5f5));
    setPalette(pal);
}

TableView::~TableView() {
    // The cells are deleted with the children, after this view's members: they must not reach back into it.
    for (TableViewCell *cell : std::as_const(m_liveCells))
        disconnect(cell, &QObject::destroyed, this, nullptr);
}

void TableView::setTableHeaderView(QWidget *view) {
    if (m_tableHeader && m_tableHeader != view)
        m_tableHeader->hide();
    m_tableHeader = view;
    if (view)
        view->setParent(this);
    reloadData();
}

void TableView::setTableFooterView(QWidget *view) {
    if (m_tableFooter && m_tableFooter != view)
        m_tableFooter->hide();
    m_tableFooter = view;
    if (view)
        view->setParent(this);
    reloadData();
}

void TableView::reloadData() {
    // The row the keyboard is on, or the control in it, keeps the focus through the reload, wherever its cell now
    // comes from.
    QWidget *focus = QApplication::focusWidget();
    const QPointer<QWidget> focused = focus;
    TableViewCell *focusedCell = nullptr;
    for (QWidget *w = focus; w && w != this && !focusedCell; w = w->parentWidget())
        focusedCell = qobject_cast<TableViewCell *>(w);
    const IndexPath focusedRow = focusedCell ? shownIndexPath(focusedCell) : IndexPath{-1, -1};
    // The row is found again by what it reads: the rows may have moved, and its cell may now show another. A cell
    // that shows no row, as a header's, is not looked for, and its words are not read.
    const QString focusedRowWords = focusedRow.isValid() ? FocusMarks::wordsOf(focusedCell) : QString();
    // The control in the row is found again by its kind and its words: it may now serve another row. The focus
    // elsewhere, as on a screen that has just arrived, reads nothing.
    const QMetaObject *focusedKind = focusedRow.isValid() && focus != focusedCell ? focus->metaObject() : nullptr;
    const QString focusedWords = focusedKind ? FocusMarks::wordsOf(focus) : QString();
    // A control of the list's header or footer, views that come back as they were, keeps it too.
    const QPointer<QWidget> aside = focus && focus != this && !focusedCell && isAncestorOf(focus) ? focus : nullptr;
    // The item at the view's top keeps its place on screen: the rows above it stand at the estimate again, and what
    // shows must not move by what they no longer measure.
    const int anchor = m_items.empty() ? -1 : itemAt(contentOffsetY());
    const qreal anchorAbove = anchor >= 0 && anchor < int(m_items.size()) ? contentOffsetY() - m_items[anchor].top : 0;
    // The cell the keyboard is on waits for its row, still shown: given back to that row, it keeps the focus, and a
    // screen reader hears no move. One its row no longer takes keeps it until the row's new cell does, so the focus
    // passes straight to that cell and never through the list. A cell of another list, where the focus is, is that
    // list's.
    m_keptCell = focusedRow.isValid() && !focusedCell->reuseIdentifier().isEmpty() ? focusedCell : nullptr;
    m_keptRow = focusedRow;
    QPointer<TableViewCell> leaving;
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it) {
        // A cell its owner deleted while it showed is gone from the list already.
        if (m_keptCell && it.value() == m_keptCell)
            m_reusePool[m_keptCell->reuseIdentifier()].append(m_keptCell);
        else if (focusedRow.isValid() && it.value() == focusedCell)
            leaving = focusedCell;
        else
            recycle(it.key(), it.value());
    }
    m_visible.clear();
    m_rowCounts.clear();
    m_sectionRowStart.clear();

    qreal y = 0;
    auto add = [this, &y](Kind kind, int section, int row, qreal height, bool measured = true) {
        m_items.push_back({y, qMax<qreal>(0, height), section, row, kind, measured});
        y += qMax<qreal>(0, height);
    };
    auto viewHeight = [](QWidget *view) {
        return qreal(view->height() > 0 ? view->height() : view->sizeHint().height());
    };
    if (m_tableHeader)
        add(Kind::TableHeader, -1, -1, viewHeight(m_tableHeader));
    const int sections = m_dataSource ? m_dataSource->numberOfSections(this) : 0;
    qsizetype items = 2 + 2 * qsizetype(sections);
    for (int section = 0; section < sections; ++section) {
        m_rowCounts.append(m_dataSource->numberOfRowsInSection(this, section));
        items += m_rowCounts.constLast();
    }
    // As many items as there are, not twice as many as a growing list may take.
    m_items = {};
    m_items.reserve(size_t(items));
    TableViewDelegate fallback;
    TableViewDelegate *delegate = m_delegate ? m_delegate : &fallback;
    for (int section = 0; section < sections; ++section) {
        const int rows = m_rowCounts.at(section);
        add(Kind::SectionHeader, section, -1, delegate->heightForHeader(this, section));
        m_sectionRowStart.append(int(m_items.size()));
        for (int row = 0; row < rows; ++row) {
            if (m_estimatedRowHeight > 0)
                add(Kind::Row, section, row, m_estimatedRowHeight, false);
            else
                add(Kind::Row, section, row, delegate->heightForRow(this, {section, row}));
        }
        add(Kind::SectionFooter, section, -1, delegate->heightForFooter(this, section));
    }
    if (m_tableFooter)
        add(Kind::TableFooter, -1, -1, viewHeight(m_tableFooter));
    qreal offset = contentOffsetY();
    if (anchor >= 0 && anchor < int(m_items.size())) {
        measure(anchor, delegate);
        y = m_items.back().top + m_items.back().height;
        offset = m_items[anchor].top + anchorAbove;
    }
    setContentHeightAndOffset(y, offset);
    TableViewCell *kept = std::exchange(m_keptCell, nullptr);
    TableViewCell *cell = focusedRow.isValid() ? rowReading(focusedRowWords, focusedRow) : nullptr;
    if (!cell && focusedRow.isValid())
        cell = cellForRow(focusedRow);
    // A field typed in keeps the keyboard where its row's cell came back, though its hint changed; another control
    // is found again by its words.
    QWidget *control = nullptr;
    if (cell && focused && cell->isAncestorOf(focused) && Keyboard::isTextInput(focused))
        control = focused;
    else if (cell && focusedKind)
        control = FocusMarks::alikeIn(cell, focusedKind, focusedWords);
    // A control no longer there as it was, such as a count that went up, leaves the keyboard on its row.
    if (control)
        control->setFocus(Qt::OtherFocusReason);
    else if (cell)
        cell->setFocus(Qt::OtherFocusReason);
    else if (aside) {
        laidOut();
        if (aside->isVisible())
            aside->setFocus(Qt::OtherFocusReason);
    }
    if (kept && !visibleCells().contains(kept))
        hideKeepingFocus(kept);
    if (leaving && !visibleCells().contains(leaving))
        retire(leaving);
}

TableViewCell *TableView::rowReading(const QString &words, const IndexPath &near) const {
    if (words.isEmpty())
        return nullptr;
    laidOut();
    const auto reading = [this, &words](int item, QWidget *widget) -> TableViewCell * {
        auto *cell = qobject_cast<TableViewCell *>(widget);
        return cell && m_items[item].kind == Kind::Row && FocusMarks::wordsOf(cell) == words ? cell : nullptr;
    };
    // The row mostly reads as it did where it was: no other row's words are read then.
    const int place = rowItemIndex(near);
    if (TableViewCell *there = reading(place, m_visible.value(place)))
        return there;
    TableViewCell *alike = nullptr;
    int distance = 0;
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it) {
        TableViewCell *cell = reading(it.key(), it.value());
        if (cell && (!alike || qAbs(it.key() - place) < distance)) {
            alike = cell;
            distance = qAbs(it.key() - place);
        }
    }
    return alike;
}

TableViewCell *TableView::dequeueReusableCell(const QString &identifier) {
    auto it = m_reusePool.find(identifier);
    if (it == m_reusePool.end())
        return nullptr;
    // The cell kept through a reload serves its own row only.
    const bool ownRow = m_keptCell && m_asking == m_keptRow && it->contains(m_keptCell);
    const auto found = std::find_if(it->crbegin(), it->crend(), [this, ownRow](const TableViewCell *cell) {
        return ownRow ? cell == m_keptCell : cell != m_keptCell;
    });
    if (found == it->crend())
        return nullptr;
    TableViewCell *cell = *found;
    it->erase(std::next(found).base());
    cell->prepareForReuse();
    return cell;
}

int TableView::itemAt(qreal y) const {
    const auto it = std::partition_point(m_items.cbegin(), m_items.cend(),
                                         [y](const Item &item) { return item.top + item.height <= y; });
    return int(it - m_items.cbegin());
}

int TableView::rowItemIndex(const IndexPath &indexPath) const {
    if (indexPath.section < 0 || indexPath.section >= m_rowCounts.size() || indexPath.row < 0 ||
        indexPath.row >= m_rowCounts.at(indexPath.section))
        return -1;
    return m_sectionRowStart.at(indexPath.section) + indexPath.row;
}

QWidget *TableView::widgetForItem(const Item &item) {
    switch (item.kind) {
    case Kind::TableHeader:
        return m_tableHeader;
    case Kind::TableFooter:
        return m_tableFooter;
    case Kind::SectionHeader:
        return m_delegate ? m_delegate->viewForHeader(this, item.section) : nullptr;
    case Kind::SectionFooter:
        return m_delegate ? m_delegate->viewForFooter(this, item.section) : nullptr;
    case Kind::Row:
        break;
    }
    m_asking = {item.section, item.row};
    TableViewCell *cell = m_dataSource->cellForRow(this, m_asking);
    m_asking = {-1, -1};
    if (!cell)
        cell = new TableViewCell;
    if (!m_liveCells.contains(cell)) {
        m_liveCells.insert(cell);
        connect(cell, &QObject::destroyed, this, [this, cell] { m_liveCells.remove(cell); });
    }
    cell->setSeparatorVisible(m_separatorsVisible);
    // A row is read and chosen by keyboard as a whole; a row of a form is its text box, a row that reads nothing of
    // its own (no words, no picture or chart that says something, no name) its controls.
    const bool stop = !holdsTextBox(cell) && (!cell->accessibleName().isEmpty() || showsText(cell) || readsWords(cell));
    cell->setFocusPolicy(stop ? Qt::TabFocus : Qt::NoFocus);
    return cell;
}

void TableView::recycle(int itemIndex, QWidget *widget) {
    if (!widget)
        return;
    if (itemIndex < int(m_items.size()) && m_items[itemIndex].kind == Kind::Row)
        retire(static_cast<TableViewCell *>(widget));
    else
        hideKeepingFocus(widget);
}

void TableView::hideKeepingFocus(QWidget *widget) {
    // The focus on a row that leaves the view stays in the list, not wherever Qt would send it.
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == widget || widget->isAncestorOf(focus)))
        setFocus(Qt::OtherFocusReason);
    widget->hide();
}

void TableView::retire(TableViewCell *cell) {
    hideKeepingFocus(cell);
    if (cell->reuseIdentifier().isEmpty()) {
        m_liveCells.remove(cell);
        // It may outlive this view until the event loop deletes it.
        disconnect(cell, &QObject::destroyed, this, nullptr);
        cell->deleteLater();
    } else {
        m_reusePool[cell->reuseIdentifier()].append(cell);
    }
}

qreal TableView::measure(int itemIndex, TableViewDelegate *delegate) {
    Item &item = m_items[itemIndex];
    if (item.measured)
        return 0;
    item.measured = true;
    const qreal measured = qMax<qreal>(0, delegate->heightForRow(this, {item.section, item.row}));
    const qreal change = measured - item.height;
    if (change == 0)
        return 0;
    item.height = measured;
    for (int below = itemIndex + 1; below < int(m_items.size()); ++below)
        m_items[below].top = m_items[below - 1].top + m_items[below - 1].height;
    return change;
}

bool TableView::measureRowsInView(qreal &shift) {
    if (m_estimatedRowHeight <= 0 || !m_dataSource)
        return false;
    TableViewDelegate fallback;
    TableViewDelegate *delegate = m_delegate ? m_delegate : &fallback;
    bool changed = false;
    // Each row measured may change which rows stand in view, so the range is found again until all are measured.
    for (bool measuring = true; measuring;) {
        measuring = false;
        const qreal top = contentOffsetY() + shift;
        const qreal bottom = top + height();
        for (int i = itemAt(top); i < int(m_items.size()) && m_items[i].top < bottom; ++i) {
            const bool above = m_items[i].top < top;
            const qreal change = measure(i, delegate);
            if (change == 0)
                continue;
            // A row whose top is above the view, as one scrolled up to, grows upwards: what shows stays put.
            if (above)
                shift += change;
            changed = true;
            measuring = true;
            break;
        }
    }
    return changed;
}

void TableView::layoutContent() {
    // A view scrolled to the end of the list stays at its end as the rows there are measured.
    const bool atEnd = contentOffsetY() > minOffsetY() && contentOffsetY() == maxOffsetY();
    qreal shift = 0;
    if (measureRowsInView(shift)) {
        // The content's height takes the measured rows in, and lays the content out again.
        const qreal height = m_items.back().top + m_items.back().height;
        if (atEnd) {
            setContentHeight(height);
            setContentOffsetY(maxOffsetY());
        } else {
            setContentHeightAndOffset(height, contentOffsetY() + shift);
        }
        return;
    }
    const qreal offset = contentOffsetY();
    const qreal bottom = offset + height();
    QList<int> wanted;
    for (int i = itemAt(offset); i < int(m_items.size()) && m_items[i].top < bottom; ++i) {
        if (m_items[i].height > 0)
            wanted.append(i);
    }
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        if (!wanted.contains(it.key())) {
            recycle(it.key(), it.value());
            it = m_visible.erase(it);
        } else {
            ++it;
        }
    }
    for (int i : wanted) {
        QWidget *widget = m_visible.value(i);
        if (!widget) {
            widget = widgetForItem(m_items[i]);
            if (!widget)
                continue;
            if (widget->parentWidget() != this)
                widget->setParent(this);
            m_visible.insert(i, widget);
        }
        const Item &item = m_items[i];
        widget->setGeometry(0, qRound(item.top - offset), width(), qRound(item.height));
        widget->show();
    }
}

TableViewCell *TableView::cellForRow(const IndexPath &indexPath) const {
    laidOut();
    const int index = rowItemIndex(indexPath);
    return index < 0 ? nullptr : static_cast<TableViewCell *>(m_visible.value(index).data());
}

QList<TableViewCell *> TableView::visibleCells() const {
    laidOut();
    QList<std::pair<int, TableViewCell *>> cells;
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it) {
        if (it.value() && m_items[it.key()].kind == Kind::Row)
            cells.append({it.key(), static_cast<TableViewCell *>(it.value().data())});
    }
    std::sort(cells.begin(), cells.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<TableViewCell *> list;
    for (const auto &entry : cells)
        list.append(entry.second);
    return list;
}

IndexPath TableView::indexPathForRowAt(const QPoint &position) const {
    laidOut();
    const int index = itemAt(position.y() + contentOffsetY());
    if (index >= int(m_items.size()) || m_items[index].kind != Kind::Row)
        return {-1, -1};
    return {m_items[index].section, m_items[index].row};
}

QRectF TableView::rectForRow(const IndexPath &indexPath) const {
    laidOut();
    const int index = rowItemIndex(indexPath);
    if (index < 0)
        return {};
    return QRectF(0, m_items[index].top, width(), m_items[index].height);
}

void TableView::scrollToRow(const IndexPath &indexPath, bool animated) {
    const QRectF rect = rectForRow(indexPath);
    if (rect.isNull())
        return;
    setContentOffsetY(qBound(minOffsetY(), rect.top(), maxOffsetY()), animated);
}

IndexPath TableView::indexPathForCell(const TableViewCell *cell) const {
    laidOut();
    return shownIndexPath(cell);
}

int TableView::orderOf(const QWidget *view) const {
    laidOut();
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it) {
        if (it.value() == view)
            return it.key();
    }
    return -1;
}

IndexPath TableView::shownIndexPath(const TableViewCell *cell) const {
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it) {
        if (it.value() == cell && m_items[it.key()].kind == Kind::Row)
            return {m_items[it.key()].section, m_items[it.key()].row};
    }
    return {-1, -1};
}

void TableView::selectRow(const IndexPath &indexPath) {
    if (m_delegate && rowItemIndex(indexPath) >= 0)
        m_delegate->didSelectRow(this, indexPath);
}

void TableView::tapped(const QPoint &position) {
    const IndexPath indexPath = indexPathForRowAt(position);
    if (indexPath.isValid())
        selectRow(indexPath);
    else
        tappedOutsideRows(position);
}
