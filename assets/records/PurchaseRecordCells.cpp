/*
 * Supplies the rows and the footer of the order records: a summary row, a notice, a row for failed
 * orders, a title-and-value row and an order number. Constructors create the labels, and
 * resizeEvent() places them with fixed margins of 15. The table cells switch off the inherited
 * separator, and two of them bring lines of their own.
 */
#include "assets/records/PurchaseRecordCells.h"

#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/SepratorLines.h"
#include "platform/Fonts.h"

#include <QLabel>

namespace {
// The caller picks the label class and gets that exact type back. Only font and alignment are set
// here, so the colour is left to the class.
template <class Label> Label *label(QWidget *parent, int size, Qt::Alignment alignment = Qt::AlignLeft) {
    auto *made = new Label(parent);
    made->setFont(Fonts::system(size));
    made->setAlignment(alignment | Qt::AlignVCenter);
    return made;
}

} // namespace

PurchaseRecordTableViewCell::PurchaseRecordTableViewCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_saleOrBuyLB(label<BlueLable>(this, 15))
    , m_fundNameCodeLB(label<BlackLabel>(this, 15))
    , m_amountLB(label<RedLabel>(this, 16, Qt::AlignRight))
    , m_timeLB(label<GrayLabel>(this, 12))
    , m_topSeparator(new SepratorLineHorizontal(this))
    , m_bottomSeparator(new SepratorLineHorizontal(this)) {
    setSeparatorVisible(false);
}

void PurchaseRecordTableViewCell::resizeEvent(QResizeEvent *) {
    m_saleOrBuyLB->setGeometry(15, 10, 40, 22);
    m_fundNameCodeLB->setGeometry(55, 10, width() - 55 - 140, 22);
    m_amountLB->setGeometry(width() - 155, 10, 140, 22);
    m_timeLB->setGeometry(15, 34, width() - 30, 16);
    m_topSeparator->setGeometry(0, 0, width(), 1);
    // At y 59 the line closes a row 60 high; another row height would leave it short of the edge
    // or cut it off. It is inset on the left only.
    m_bottomSeparator->setGeometry(15, 59, width() - 15, 1);
}

FundRecordHeadCell::FundRecordHeadCell(QWidget *parent)
    : TableViewCell(QString(), parent) {
    setSeparatorVisible(false);
    // Needed for the palette colour set next to be painted behind the notice.
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(0xfff7e8)));
    auto *notice = label<OrangeLabel>(this, 12);
    notice->setText(
        QStringLiteral("小额买入提示:500元及以下的买入申请由基金公司汇总确认,份额确认可能顺延一个交易日。"));
    notice->setWordWrap(true);
    // Placed once with a fixed size, so the text doesn't follow the cell's width: it ends at 360.
    notice->setGeometry(15, 0, 345, 45);
}

const QString PurchaseRecordFailTableViewCell::Identifier = QStringLiteral("PurchaseRecordFailTableViewCell");

// The only cell here that gives its base a non-trivial identifier; the other table cells pass a
// default QString.
PurchaseRecordFailTableViewCell::PurchaseRecordFailTableViewCell(QWidget *parent)
    : TableViewCell(Identifier, parent)
    , m_titleLabel(label<GreenLabel>(this, 16))
    , m_tipLabel(label<GreenLabel>(this, 12, Qt::AlignRight))
    , m_introLabel(label<GrayLabel>(this, 12))
    , m_timeLabel(label<GrayLabel>(this, 12)) {
    setSeparatorVisible(false);
}

// The last line ends at 47 + 16 = 63, so a lower row would cut off the time. Title and tip meet at
// width - 115.
void PurchaseRecordFailTableViewCell::resizeEvent(QResizeEvent *) {
    m_titleLabel->setGeometry(15, 6, width() - 130, 22);
    m_tipLabel->setGeometry(width() - 115, 6, 100, 22);
    m_introLabel->setGeometry(15, 29, width() - 30, 16);
    m_timeLabel->setGeometry(15, 47, width() - 30, 16);
}

PurchaseRecordTableViewCell3::PurchaseRecordTableViewCell3(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_titleLB(label<GrayLabel>(this, 14))
    , m_detailLB(label<GrayLabel>(this, 14, Qt::AlignRight))
    , m_topLine(new SepratorLineHorizontal(this))
    , m_bottomLine(new SepratorLineHorizontal(this)) {
    setSeparatorVisible(false);
    // Both lines start hidden, so a row shows one only after its setter has been called.
    m_topLine->hide();
    m_bottomLine->hide();
}

void PurchaseRecordTableViewCell3::setTopLineShown(bool shown) {
    m_topLine->setVisible(shown);
}

void PurchaseRecordTableViewCell3::setBottomLineShown(bool shown) {
    m_bottomLine->setVisible(shown);
}

// Uses the real height, so the row works at different heights: the labels fill it and the bottom
// line takes the last pixel row. The value column starts at 135, where the title ends, and stops
// 15 before the right edge.
void PurchaseRecordTableViewCell3::resizeEvent(QResizeEvent *) {
    m_titleLB->setGeometry(15, 0, 120, height());
    m_detailLB->setGeometry(135, 0, width() - 150, height());
    m_topLine->setGeometry(15, 0, width() - 15, 1);
    m_bottomLine->setGeometry(0, height() - 1, width(), 1);
}

PurchaseRecordFooter::PurchaseRecordFooter(QWidget *parent)
    : QWidget(parent)
    , m_orderNumLB(label<GrayLabel>(this, 12)) {}

void PurchaseRecordFooter::resizeEvent(QResizeEvent *) {
    // Ends at y 30, the least height the footer needs to show the number whole.
    m_orderNumLB->setGeometry(15, 10, width() - 30, 20);
}
