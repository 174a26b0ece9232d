/*
 * Loads a fund's profile and shows it as a table of five sections. The request uses the fund code
 * from the passed parameters; its reply fills the profile record and the two fee lists, and the
 * table is then reloaded. Row counts, heights and cells are all worked out from that stored data,
 * so they have to agree on the same row layout. The idea and strategy rows are measured with the
 * markup they display, and each has its own flag for folded or unfolded.
 */
#include "funds/detail/FundDepositionViewController.h"

#include "core/api/FundApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/SepratorLines.h"
#include "funds/detail/DepositionPlanTableViewCell0.h"
#include "funds/detail/FundDepositionHeaderTableViewCell.h"
#include "funds/detail/FundDepositionTableViewCell0_x.h"
#include "funds/detail/FundDepositionTableViewCell3_1.h"
#include "funds/detail/FundDepositionTableViewCell3_2.h"
#include "platform/Image.h"

#include <QFontMetricsF>
#include <QTextDocument>

#include <cmath>

using namespace CellKit;

namespace {

// The longest text shown without folding. The row height and the cell both compare against it, so
// they agree on which texts fold.
constexpr qreal FoldedTextHeight = 68;
constexpr qreal LineSpacing = 5;

// Text that is not a number converts to 0 and shows as 0.00.
QString rateText(const QString &rate, bool yuan) {
    return QString::asprintf(yuan ? "%0.2f元" : "%0.2f%%", double(rate.toFloat()));
}

} // namespace

FundDepositionViewController::FundDepositionViewController()
    : PagedTableViewController() {}

void FundDepositionViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    m_tableView = CellKit::table(this);
    // The fund has to be read before the first request, which is built from its code.
    m_fundInfo = passDic().value(QStringLiteral("FundInfo")).value<DepositionPlan_FundInfo>();
    setLoadRequests({FundApi::BasicPath}, [this] { sendReqestData(); });
    sendReqestData();
}

void FundDepositionViewController::sendReqestData() {
    DataCenter::datacenter()->requestServer(constructNetTask(FundApi::basic(m_fundInfo.fundCode)));
}

void FundDepositionViewController::processTask(NetTask *task) {
    // Replies to other requests belong to the base class.
    if (task->ident != FundApi::BasicPath) {
        PagedTableViewController::processTask(task);
        return;
    }
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    m_fundDepInfo = Utils::objectWithDictionary<FundDepInfo>(result);
    m_payInfoArray = ReplyModels::listOf<FundDepPayInfo>(result.value(QStringLiteral("payInfo")));
    m_saleInfoArray = ReplyModels::listOf<FundDepSaleInfo>(result.value(QStringLiteral("saleInfo")));
    // Reloading comes last because the row counts depend on the record and both lists.
    m_tableView->reloadData();
}

// Escaping makes characters such as < and & in the description show as text. The description is
// inserted last, so a %1 inside it is not taken for a placeholder.
QString FundDepositionViewController::richText(const QString &text) {
    const qreal lineHeight = QFontMetricsF(Fonts::system(16)).lineSpacing() + LineSpacing;
    return QStringLiteral("<p align=\"justify\" style=\"line-height: %1px; margin: 0;\">%2</p>")
        .arg(qRound(lineHeight))
        .arg(text.toHtmlEscaped());
}

// Lays the markup out off screen with the label's font size and its width of ScreenWidth - 30. The
// document margin is set to 0 because Qt's default one would add to the height.
qreal FundDepositionViewController::textHeight(const QString &text) {
    QTextDocument document;
    document.setDefaultFont(Fonts::system(16));
    document.setDocumentMargin(0);
    document.setHtml(richText(text));
    document.setTextWidth(ScreenWidth - 30);
    return document.size().height();
}

// With lines of 24 and a limit of 68, two whole lines fit and the result is 48.
qreal FundDepositionViewController::foldedHeight(qreal limit) {
    const qreal line = QFontMetricsF(Fonts::system(16)).lineSpacing() + LineSpacing;
    return std::floor(limit / line) * line;
}

// An empty idea is replaced by a placeholder, so this row has text to show; an empty strategy
// stays empty and gets a bare 20-point row.
QString FundDepositionViewController::ideaText() const {
    const QString idea = m_fundDepInfo ? m_fundDepInfo->IIDEA : QString();
    return idea.isEmpty() ? QStringLiteral("暂无") : idea;
}

QString FundDepositionViewController::strategyText() const {
    return m_fundDepInfo ? m_fundDepInfo->ISTRATERGY : QString();
}

bool FundDepositionViewController::isExpanded(int section) const {
    return section == 1 ? m_isLoadeMoreBtnSelected : m_isLoadeMoreBtnSelected2;
}

int FundDepositionViewController::numberOfSections(TableView *) {
    return 5;
}

int FundDepositionViewController::numberOfRowsInSection(TableView *, int section) {
    // No rows exist before the reply has arrived. cellForRow() relies on this when it dereferences
    // the record.
    if (!m_fundDepInfo)
        return 0;
    switch (section) {
    case 0:
        return 6;
    case 1:
    case 2:
        return 2;
    case 3:
        // The 4 extra rows are the section title, the purchase column titles, a blank row and the
        // redemption column titles. Three purchase and two redemption bands give 9 rows.
        return int(m_payInfoArray.size() + m_saleInfoArray.size()) + 4;
    case 4:
        return 3;
    default:
        return 0;
    }
}

qreal FundDepositionViewController::heightForHeader(TableView *, int) {
    return 10;
}

qreal FundDepositionViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.row == 0)
        return 40;
    if (indexPath.section != 1 && indexPath.section != 2)
        return 35;
    const QString text = indexPath.section == 1 ? ideaText() : strategyText();
    if (text.isEmpty())
        return 20;
    const qreal h = textHeight(text);
    // A short text needs 10 points above and below it. An unfolded one needs 10 above and 25 for
    // the button, hence 35. The folded row's 105 holds the same parts around a text of at most 68.
    if (h <= FoldedTextHeight)
        return h + 20;
    return isExpanded(indexPath.section) ? h + 35 : 105;
}

TableViewCell *FundDepositionViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    static const QStringList titles{QStringLiteral("基金信息"), QStringLiteral("投资理念"), QStringLiteral("投资策略"),
                                    QStringLiteral("费率信息"), QStringLiteral("运作费用")};
    if (indexPath.row == 0) {
        auto *cell = new FundDepositionHeaderTableViewCell;
        cell->titleLB->setText(titles.value(indexPath.section));
        return cell;
    }
    if (indexPath.section == 1 || indexPath.section == 2)
        return textCell(indexPath);
    if (indexPath.section == 3)
        return feeCell(indexPath.row);

    auto *cell = new FundDepositionTableViewCell0_x;
    const FundDepInfo &info = *m_fundDepInfo;
    const auto rate = [](const QString &value) { return QString::asprintf("%0.2f%%", double(value.toFloat())); };
    const QList<std::pair<QString, QString>> facts{
        {QStringLiteral("基金全称"), info.SECURITYNAME},
        {QStringLiteral("成立日期"), info.FOUNDDATE},
        {QStringLiteral("资产规模"), Utils::toFormatPriceString(info.FNVSUM)},
        {QStringLiteral("基金管理人"), info.COMPANYNAME_M},
        {QStringLiteral("基金托管人"), info.COMPANYNAME_T},
    };
    const QList<std::pair<QString, QString>> fees{
        {QStringLiteral("管理费"), rate(info.ADMINRATET)},
        {QStringLiteral("托管费"), rate(info.TRUSTRATET)},
    };
    // Row 0 is the section title, so row 1 takes the first entry of the list.
    const auto &[caption, value] = (indexPath.section == 0 ? facts : fees).at(indexPath.row - 1);
    cell->leftTItleLB->setText(caption);
    cell->rightTItleLB->setText(value);
    return cell;
}

TableViewCell *FundDepositionViewController::textCell(const IndexPath &indexPath) {
    auto *cell = new DepositionPlanTableViewCell0;
    cell->sepratorLine->hide();
    cell->setDelegate(this);
    // The index path tells didClickInView() which of the two texts was tapped.
    cell->setIndexPath(indexPath);
    const QString text = indexPath.section == 1 ? ideaText() : strategyText();
    if (text.isEmpty())
        return cell;
    cell->introductionLB->setText(richText(text));
    const qreal h = textHeight(text);
    // A text that fits has nothing to unfold, so the arrow and its button are hidden.
    if (h <= FoldedTextHeight) {
        cell->setLabelHeight(h);
        cell->drawImageView->hide();
        cell->actionBtn->hide();
    } else if (!isExpanded(indexPath.section)) {
        cell->setLabelHeight(foldedHeight(FoldedTextHeight));
    } else {
        cell->setLabelHeight(h);
        cell->drawImageView->setPixmap(Image::named(QStringLiteral("上拉"), QSize(14, 8)));
    }
    return cell;
}

// Maps a row of the fee section to its cell; row 0 was handled by the caller. With three purchase
// and two redemption bands, row 1 holds the column titles, 2 to 4 the purchase bands, 5 is blank,
// 6 holds the redemption titles and 7 to 8 the redemption bands.
TableViewCell *FundDepositionViewController::feeCell(int row) {
    const int purchases = int(m_payInfoArray.size());
    if (row == 1)
        return new FundDepositionTableViewCell3_1;
    if (row >= 2 && row < purchases + 2) {
        const FundDepPayInfo &band = m_payInfoArray.at(row - 2);
        // A standard fee of 1000 or more is shown as an amount in yuan, not a percentage. The
        // standard fee decides for both columns, so a discounted 100 beside a 1000 reads 100.00元.
        const bool yuan = band.RATET.toFloat() >= 1000;
        auto *cell = new FundDepositionTableViewCell3_2;
        cell->leftTitleLB->setText(band.RANGE);
        cell->originalRateLB->setTextFormat(Qt::RichText);
        cell->originalRateLB->setText(QStringLiteral("<s>%1</s>").arg(rateText(band.RATET, yuan)));
        cell->originalRateLB->setStyleSheet(QStringLiteral("color: #333333;"));
        cell->discountLB->setText(rateText(band.PRERATET, yuan));
        return cell;
    }
    if (row == purchases + 2)
        return new TableViewCell;
    if (row == purchases + 3) {
        auto *cell = new FundDepositionTableViewCell3_1;
        cell->leftTitleLB->setText(QStringLiteral("卖出"));
        cell->centerTitleLB->setText(QString());
        cell->rightTitleLB->setText(QStringLiteral("费率"));
        return cell;
    }
    // Four fixed rows and the purchase bands come first: with three of those, row 8 gives index 1.
    const FundDepSaleInfo &band = m_saleInfoArray.at(row - purchases - 4);
    auto *cell = new FundDepositionTableViewCell3_2;
    cell->leftTitleLB->setText(band.RANGE);
    cell->discountLB->setText(rateText(band.RATET, false));
    cell->originalRateLB->setText(QString());
    return cell;
}

// Flips the flag of the tapped section and reloads, so the row's height and its cell are both
// rebuilt from the new state.
void FundDepositionViewController::didClickInView(Button *, QWidget *, const IndexPath &indexPath) {
    if (indexPath.section == 1)
        m_isLoadeMoreBtnSelected = !m_isLoadeMoreBtnSelected;
    else
        m_isLoadeMoreBtnSelected2 = !m_isLoadeMoreBtnSelected2;
    m_tableView->reloadData();
}
