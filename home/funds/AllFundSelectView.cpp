/*
 * Shows the filter state as two pages side by side and turns taps into calls on that state. The
 * first table lists the categories; choosing one starts its editing and scrolls to the second
 * table, where section 0 is the "全部" header and the later sections are the tag groups. A choice
 * there scrolls back. The view stores no choices itself, so after a change to the state
 * reloadLevels has to rebuild both tables from it.
 */
#include "home/funds/AllFundSelectView.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/SepratorLines.h"
#include "home/funds/FundSelectCells.h"
#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/FilledSurface.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PagingScrollView.h"

#include <QLabel>

namespace {
constexpr int BarHeight = 64;
} // namespace

AllFundSelectView::AllFundSelectView(AllFundFilterState *state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_backdrop(new QWidget(this))
    , m_pages(new PagingScrollView(this)) {
    m_backdrop->setAutoFillBackground(true);
    // Black at 178 of 255, about 70 percent opaque, so the screen behind shows through dimly.
    FilledSurface::apply(m_backdrop, QColor(0, 0, 0, 178));
    m_pages->setPagingEnabled(true);
    // page() fills in the buttons and the table through these pointers; they are null until then,
    // so the connections below must come later.
    m_firstPage = page(&m_cancelButton, &m_sureButton, &m_firstLevel);
    m_secondPage = page(&m_backButton, &m_secondSureButton, &m_secondLevel);
    m_cancelButton->setText(QStringLiteral("取消"));
    m_backButton->setImage(Image::named(QStringLiteral("back_icon_1.png"), QSize(20, 20)));

    connect(m_sureButton, &Button::clicked, this, [this] {
        // The drawer leaves the window before the signal, so it no longer covers the screen that
        // the receiver opens.
        removeFromWindow();
        Q_EMIT confirmed();
    });
    connect(m_cancelButton, &Button::clicked, this, [this] {
        // Cleared before the reload, so that the lists do not show the dropped choices at the next
        // opening.
        m_state->clear();
        reloadLevels();
        removeFromWindow();
    });
    // Confirm and back do the same on the second page: a choice is already in the state once its
    // row is tapped, so nothing is left to apply.
    connect(m_secondSureButton, &Button::clicked, this, [this] { showFirstLevel(); });
    connect(m_backButton, &Button::clicked, this, [this] { showFirstLevel(); });
    m_backButton->setAccessibleName(QStringLiteral("返回"));
    // The keyboard's back goes one level: from the second list to the first, from the first out, with its cancel.
    DesktopKeys::setBackHandler(this, [this] { (showsSecondLevel() ? m_backButton : m_cancelButton)->click(); });
}

// Builds one page and returns its left button, right button and table through the pointers.
// resizeEvent finds the parts by their object names, so a name changed here must be changed there
// too.
QWidget *AllFundSelectView::page(Button **left, Button **right, TableView **table) {
    auto *page = new QWidget(m_pages->contentView());
    auto *bar = new QWidget(page);
    bar->setObjectName(QStringLiteral("bar"));
    bar->setAutoFillBackground(true);
    FilledSurface::apply(bar, QColor(0x282d3e));
    auto *title = new Label(QStringLiteral("基金筛选"), bar);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(Fonts::system(18));
    title->setStyleSheet(QStringLiteral("color: #c1cdd9;"));
    title->setAlignment(Qt::AlignCenter);
    *left = new Button(bar);
    (*left)->setObjectName(QStringLiteral("left"));
    *right = new Button(QStringLiteral("确定"), bar);
    (*right)->setObjectName(QStringLiteral("right"));
    for (Button *button : {*left, *right}) {
        button->setFont(Fonts::system(15));
        button->setTitleColor(Utils::getHexColor(QStringLiteral("c1cdd9")));
    }
    *table = new TableView(page);
    (*table)->setObjectName(QStringLiteral("table"));
    (*table)->setDataSource(this);
    (*table)->setDelegate(this);
    return page;
}

void AllFundSelectView::resizeEvent(QResizeEvent *) {
    m_backdrop->setGeometry(rect());
    // The pages take the right 590 of 750 parts of the width: in a window 375 wide they start at
    // 80 and are 295 wide.
    const int x = width() * 160 / 750;
    const int pageWidth = width() * 590 / 750;
    m_pages->setGeometry(x, 0, pageWidth, height());
    m_pages->setContentWidth(2 * pageWidth);
    for (int i = 0; i < 2; ++i) {
        QWidget *page = i == 0 ? m_firstPage : m_secondPage;
        page->setGeometry(i * pageWidth, 0, pageWidth, height());
        auto *bar = page->findChild<QWidget *>(QStringLiteral("bar"));
        bar->setGeometry(0, 0, pageWidth, BarHeight);
        bar->findChild<QLabel *>(QStringLiteral("title"))->setGeometry(0, 20, pageWidth, BarHeight - 20);
        bar->findChild<Button *>(QStringLiteral("left"))->setGeometry(10, 27, 44, 30);
        // 54 is the button's width of 44 plus a margin of 10, the same margin as on the left.
        bar->findChild<Button *>(QStringLiteral("right"))->setGeometry(pageWidth - 54, 27, 44, 30);
        page->findChild<TableView *>(QStringLiteral("table"))
            ->setGeometry(0, BarHeight, pageWidth, qMax(0, height() - BarHeight));
    }
    m_pages->setContentOffsetX(showsSecondLevel() ? pageWidth : 0);
}

FundSelectHeaderl2 *AllFundSelectView::header(int section) const {
    return m_headers.value(section);
}

bool AllFundSelectView::showsSecondLevel() const {
    // The level is read from the scroll position, not from a flag: with pages 295 wide the second
    // level counts from 147.5 on. During an animated scroll the answer may therefore still be the
    // old page. The width check keeps an unlaid view, where 0 >= 0 would hold, on the first level.
    return m_pages->width() > 0 && m_pages->contentOffsetX() >= m_pages->width() / 2.0;
}

void AllFundSelectView::showFirstLevel() {
    m_pages->setContentOffsetX(0, true);
}

void AllFundSelectView::showSecondLevel() {
    m_pages->setContentOffsetX(m_pages->width(), true);
}

void AllFundSelectView::reloadLevels() {
    // Must come before the first table reloads: it drops the choices that do not apply to money
    // funds, and the subtitles are read from what remains.
    m_state->layoutFirstLevel();
    m_firstLevel->reloadData();
    // A header may be the sender of the tap being handled.
    for (const auto &header : std::as_const(m_headers)) {
        if (header)
            header->deleteLater();
    }
    // Emptied before the second table reloads; otherwise viewForHeader would hand back headers
    // that are about to be deleted.
    m_headers.clear();
    m_secondLevel->reloadData();
}

void AllFundSelectView::removeFromWindow() {
    hide();
    // Without a parent the drawer is not deleted along with the window, and it can be added again
    // later.
    setParent(nullptr);
}

int AllFundSelectView::numberOfSections(TableView *tableView) {
    // The second table has one section more than there are groups: section n shows group n - 1.
    return tableView == m_firstLevel ? 2 : 1 + int(m_state->groups().size());
}

int AllFundSelectView::numberOfRowsInSection(TableView *tableView, int section) {
    if (tableView == m_firstLevel)
        return int(m_state->categories(section).size());
    // Section 0 is a header without rows.
    return section == 0 ? 0 : int(m_state->rows(section - 1).size());
}

TableViewCell *AllFundSelectView::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (tableView == m_firstLevel) {
        const auto category = m_state->categories(indexPath.section).value(indexPath.row);
        auto *cell = new FundSelectTableViewCell;
        cell->titleLB()->setText(AllFundFilterState::title(category));
        cell->subtitleLB()->setText(m_state->subtitle(category));
        return cell;
    }
    auto *cell = new FundSelectTableViewCell2;
    cell->titleLB()->setText(m_state->rows(indexPath.section - 1).value(indexPath.row));
    return cell;
}

qreal AllFundSelectView::heightForRow(TableView *, const IndexPath &) {
    return 40;
}

qreal AllFundSelectView::heightForHeader(TableView *tableView, int) {
    return tableView == m_firstLevel ? 10 : 40;
}

QWidget *AllFundSelectView::viewForHeader(TableView *tableView, int section) {
    if (tableView == m_firstLevel)
        return nullptr;
    // A header is reused until reloadLevels empties the hash. An entry whose header has been
    // deleted reads as null, and a new one is made.
    if (FundSelectHeaderl2 *existing = m_headers.value(section))
        return existing;
    auto *header = new FundSelectHeaderl2;
    header->setDelegate(this);
    // The tag carries the section to didClickInView, which tells the headers apart by it.
    header->actionBtn()->setTag(section);
    if (section == 0) {
        header->titleLB()->setText(QStringLiteral("全部"));
    } else {
        const AllFundSelectFoldDemo &group = m_state->groups().at(section - 1);
        header->titleLB()->setText(group.dic.value(QStringLiteral("name")).toString());
        // The line shows only under a folded group; an unfolded one is followed by its rows.
        header->sepratorLine()->setVisible(group.isFold);
    }
    m_headers.insert(section, header);
    return header;
}

qreal AllFundSelectView::heightForFooter(TableView *tableView, int) {
    return tableView == m_firstLevel ? 0.01 : 0;
}

void AllFundSelectView::didSelectRow(TableView *tableView, const IndexPath &indexPath) {
    if (tableView == m_firstLevel) {
        // The edit must come before the reload, which fills the second table from the groups it
        // makes.
        m_state->edit(m_state->categories(indexPath.section).value(indexPath.row));
        showSecondLevel();
        reloadLevels();
        return;
    }
    // Rows exist only from section 1 on, so the group index is not negative here.
    if (m_state->tapRow(indexPath.section - 1, indexPath.row)) {
        showFirstLevel();
        reloadLevels();
    }
}

void AllFundSelectView::didClickInView(Button *btn, QWidget *) {
    const int section = btn->tag();
    // Tag 0 is "全部", and tag 3 is group 2. A tap on a group may only fold or unfold it; the drawer
    // then stays on the second page, but the lists reload all the same to show the change.
    const bool chosen = section == 0 ? m_state->tapAll() : m_state->tapGroup(section - 1);
    if (chosen)
        showFirstLevel();
    reloadLevels();
}
