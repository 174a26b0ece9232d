/*
 * Lists five money figures of one programme order, read from the model passed to the screen and
 * without any request of its own. A table of titles and member pointers drives both the row count
 * and the cell texts, so the two cannot drift apart.
 */
#include "assets/programmes/CaseRichDetailViewController.h"

#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "core/screens/SectionView.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"

using namespace CellKit;

namespace {
// One row pairs a title, stored as UTF-8 bytes, with the CaseModel string it shows.
struct Row {
    const char *title;
    QString CaseModel::*field;
};
// The order here is the order on screen. A further figure needs just another entry, as long as its
// field is a QString of CaseModel.
const Row Rows[] = {{"计划买入", &CaseModel::planPrice},
                    {"已买入", &CaseModel::haveBuy},
                    {"总市值", &CaseModel::countAmount},
                    {"总盈利", &CaseModel::countProfit},
                    {"今日收益", &CaseModel::lastProfit}};
} // namespace

void CaseRichDetailViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("本方案持有的资产明细"));
    // Must come before reloadData(), since the cells read this copy. A passed value of another
    // type gives a default CaseModel.
    m_userCaseModel = passValue().value<CaseModel>();
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->reloadData();
}

int CaseRichDetailViewController::numberOfRowsInSection(TableView *, int) {
    return int(std::size(Rows));
}

qreal CaseRichDetailViewController::heightForRow(TableView *, const IndexPath &) {
    return 45;
}

qreal CaseRichDetailViewController::heightForHeader(TableView *, int) {
    return 40;
}

QWidget *CaseRichDetailViewController::viewForHeader(TableView *, int) {
    // Built on the first call and kept, so reloads do not pile up header widgets.
    if (!m_header) {
        m_header = makeSectionView<QWidget>(this);
        m_header->resize(ScreenWidth, 40);
        caption(m_header, QStringLiteral("本方案持有资产明细"), QRect(15, 20, ScreenWidth - 30, 12), 12);
    }
    return m_header;
}

TableViewCell *CaseRichDetailViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    auto *cell = new MyRichCaseStyleThreeCell;
    // The index is not checked here; it stays in range because numberOfRowsInSection() returns the
    // size of the same table.
    const Row &row = Rows[indexPath.row];
    cell->titleLable()->setText(QString::fromUtf8(row.title));
    // A plain card: no colour by sign here.
    cell->valueLabel()->setText(Utils::toFormatPriceString(m_userCaseModel.*row.field) + QStringLiteral("元"));
    cell->valueLabel()->setTextColor(Utils::getHexColor(QStringLiteral("333333")));
    // Drawn at 44, the last pixel line of a row that heightForRow() makes 45 high.
    hline(cell, 44, 15, ScreenWidth - 15);
    return cell;
}
