/*
 * Turns a programme's annual rate into a two-row page: the rate itself, and a chart rising from 0
 * today to the compounded gain after three years. viewDidLoad rounds the passed rate to whole
 * percent once, and both rows are built from that stored text, so the label and the chart agree.
 * For the chart, expectedGain compounds the rate and scale picks axis titles and a maximum that
 * leave room for the result. A disclaimer sits in the table's footer.
 */
#include "programmes/ExceptViewController.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/SepratorLines.h"
#include "funds/charts/Plotwane.h"
#include "funds/models/RichChangeChartModel.h"
#include "platform/TableViewCell.h"

#include <QFontMetrics>

#include <cmath>

using namespace CellKit;

namespace {

constexpr int ChartTop = 50;
constexpr int ExpectedChartHeight = 200;
constexpr qreal LeftMargin = 30;
constexpr qreal RightMargin = 55;
constexpr qreal TopMargin = 30;
constexpr qreal BottomMargin = 30;
const QString Disclaimer = QStringLiteral("预期不是承诺,市场在短期内总是波动,但长期通常是趋于预期中值并呈涨势.");

TableViewCell *darkRow(const char *color) {
    auto *cell = new TableViewCell;
    cell->setAutoFillBackground(true);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, QColor(QLatin1Char('#') + QLatin1String(color)));
    cell->setPalette(palette);
    return cell;
}

// A one-line label as wide as its text.
QLabel *fitted(QWidget *parent, const QString &text, int x, int y, int height, const QString &color, int size) {
    QLabel *label = CellKit::label(parent, QRect(), size);
    label->setText(text);
    label->setStyleSheet(QStringLiteral("color: #%1;").arg(color));
    label->setGeometry(x, y, QFontMetrics(label->font()).horizontalAdvance(text), height);
    return label;
}

} // namespace

// Text that is not a number also ends as "0", because toFloat gives 0 for it. A tie goes to the
// even neighbour: "8.5" becomes "8" and "9.5" becomes "10".
QString ExceptViewController::exceptProfit(const QVariant &passValue) {
    if (!passValue.isValid() || passValue.toString().isEmpty())
        return QStringLiteral("0");
    // Whole-number rounding with halves to even, as "%.f" prints it.
    return QString::number(qint64(std::nearbyint(double(passValue.toString().toFloat()))));
}

// Compounds over three years instead of tripling the rate: 10 gives 1.1 cubed, 1.331, so a gain of
// 33.1 percent.
float ExceptViewController::expectedGain(float rate) {
    return float((std::pow(1 + double(rate) / 100, 3) - 1) * 100);
}

QString ExceptViewController::percent(int value) {
    return QStringLiteral("%1%").arg(value);
}

// Below 30 the axis is fixed at 0 to 30 and its middle title is the gain cut to a whole percent.
// From 30 up, the axis has steps of 30 and ends at the first multiple above the gain: 40.5 gives n
// = 2, titles 60%, 30%, 0% and a maximum of 60. A gain of exactly 30 also gets 60, so the line
// stays below the top edge.
ExceptViewController::Scale ExceptViewController::scale(float gain) {
    if (gain < 30)
        return {{percent(30), percent(int(gain)), percent(0)}, 30};
    const int n = int(gain / 30 + 1);
    Scale result{{}, float(n * 30)};
    for (int i = n; i >= 0; --i)
        result.titles.append(percent(i * 30));
    return result;
}

Plotwane *ExceptViewController::plot() const {
    return m_plot;
}

QLabel *ExceptViewController::rateLabel() const {
    return m_rateLabel;
}

void ExceptViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("预期收益"));
    // Has to be set before reloadData, since both rows read it while they are built.
    m_except_profit = exceptProfit(passValue());
    m_tableView = CellKit::table(this);
    resizeEvent(nullptr);
    m_tableView->reloadData();
}

int ExceptViewController::numberOfRowsInSection(TableView *, int) {
    return 2;
}

qreal ExceptViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.row == 0 ? 45 : 250;
}

qreal ExceptViewController::heightForFooter(TableView *, int) {
    return 100;
}

QWidget *ExceptViewController::viewForFooter(TableView *, int) {
    // Section views are kept by the table, so the one footer is built once.
    if (m_footer)
        return m_footer;
    auto *footer = new QWidget;
    m_footer = footer;
    QLabel *text = caption(footer, Disclaimer, QRect(), 14, "999999", Qt::AlignJustify | Qt::AlignTop);
    // Wrapping must be on before heightForWidth is asked, or the label has no height that depends
    // on its width.
    text->setWordWrap(true);
    const int width = ScreenWidth - 30;
    text->setGeometry(15, 15, width, text->heightForWidth(width));
    return footer;
}

// Each call builds a new row, so m_plot and m_rateLabel point at the latest one built; as
// QPointers they turn null when that row is deleted.
TableViewCell *ExceptViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.row == 0 ? rateRow() : chartRow();
}

TableViewCell *ExceptViewController::rateRow() {
    TableViewCell *cell = darkRow("1f2330");
    QLabel *title = fitted(cell, QStringLiteral("预期年化收益率"), 15, 15, 16, QStringLiteral("ffffff"), 16);
    const QString rate = percent(m_except_profit.toInt());
    m_rateLabel = fitted(cell, QLatin1Char(' ') + rate, 15 + title->width(), 15, 16, QStringLiteral("ef443b"), 16);
    // Replaces the fitted width with that of the rate without its leading space plus 40 pixels,
    // which leaves slack on the right.
    m_rateLabel->resize(QFontMetrics(m_rateLabel->font()).horizontalAdvance(rate) + 40, 16);
    return cell;
}

TableViewCell *ExceptViewController::chartRow() {
    TableViewCell *cell = darkRow("282d3e");
    fitted(cell, QStringLiteral("中期(1-3年)资产价值预期"), 15, 16, 16, QStringLiteral("999999"), 16);
    auto *dashes = new LlineOfDashesHorizontal(cell);
    dashes->setGeometry(15, ChartTop, ScreenWidth - 30, 1);

    m_plot = new Plotwane(QRect(0, ChartTop, ScreenWidth, ExpectedChartHeight), cell);
    m_plot->setYAxisPostion(1);
    m_plot->setLeftMargin(LeftMargin);
    m_plot->setRightMargin(RightMargin);
    m_plot->setTopMargin(TopMargin);
    m_plot->setBottomMargin(BottomMargin);
    m_plot->setColor(QColor(0xef443b));

    const float gain = expectedGain(m_except_profit.toFloat());
    const Scale axis = scale(gain);
    m_plot->setYAxisTitles(axis.titles);
    m_plot->setMax(axis.max);
    m_plot->setMin(0);
    RichChangeChartModel today;
    today.profitPrice = QStringLiteral("0");
    RichChangeChartModel later;
    // The end point keeps two decimals, while the axis title for a gain below 30 is cut to whole
    // percent.
    later.profitPrice = QString::asprintf("%.2f", double(gain));
    m_plot->setChartData({today, later});

    // Four pixels under the plot's drawing area: 50 + (200 - 30 + 4) = 224. With a height of 14
    // the captions end at 238, inside the row's 250.
    const int under = ChartTop + int(ExpectedChartHeight - BottomMargin + 4);
    fitted(cell, QStringLiteral("今天"), int(LeftMargin), under, 14, QStringLiteral("999999"), 12);
    QLabel *end = fitted(cell, Utils::afterHowYear(3), 0, under, 14, QStringLiteral("999999"), 12);
    // Moved only after fitting, because its right edge has to meet the plot's right margin and its
    // width depends on the text.
    end->move(int(ScreenWidth - RightMargin) - end->width(), under);
    return cell;
}
