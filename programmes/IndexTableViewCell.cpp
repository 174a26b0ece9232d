/*
 * Lays out one programme row at fixed positions: name and badge on top, the introduction below,
 * three equal columns of rates over their captions, and the minimum amount at the bottom. The
 * constructor sets the captions, which stay the same for each programme, while the lists write the
 * other labels directly and call setDeadline for the badge.
 */
#include "programmes/IndexTableViewCell.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/SepratorLines.h"
#include "funds/charts/PercentLB.h"
#include "platform/Image.h"
#include "platform/Label.h"

using namespace CellKit;

const QString IndexTableViewCell::Identifier = QStringLiteral("IndexTableViewCell");

// Rates and captions share the same column x and width, so a change to one column has to be made
// in both. The offsets add up to RowHeight, 147, with the closing line on its last pixel row.
IndexTableViewCell::IndexTableViewCell(QWidget *parent)
    : TableViewCell(Identifier, parent)
    , caseIcon(new Label(this))
    , nameLabel(label<BlackLabel>(this, QRect(15, 12, ScreenWidth - 110, 22), 16))
    , introLabel(label<GrayLabel>(this, QRect(15, 36, ScreenWidth - 30, 18), 12))
    , oneMothProfitLabel(label<PercentLB>(this, QRect(0, 64, ScreenWidth / 3, 26), 18, Qt::AlignCenter))
    , sixMonthProfitLabel(label<PercentLB>(this, QRect(ScreenWidth / 3, 64, ScreenWidth / 3, 26), 18, Qt::AlignCenter))
    , oneYearProfitLabel(
          label<PercentLB>(this, QRect(2 * ScreenWidth / 3, 64, ScreenWidth / 3, 26), 18, Qt::AlignCenter))
    , oneMonthIdentLabel(label<GrayLabel>(this, QRect(0, 90, ScreenWidth / 3, 18), 12, Qt::AlignCenter))
    , sixMonthIdentLabel(label<GrayLabel>(this, QRect(ScreenWidth / 3, 90, ScreenWidth / 3, 18), 12, Qt::AlignCenter))
    , oneYearIdentLabel(
          label<GrayLabel>(this, QRect(2 * ScreenWidth / 3, 90, ScreenWidth / 3, 18), 12, Qt::AlignCenter))
    , minPriceLB(label<OrangeLabel>(this, QRect(75, 116, ScreenWidth - 90, 20), 13)) {
    caseIcon->setGeometry(ScreenWidth - 75, 12, 60, 22);
    oneMonthIdentLabel->setText(QStringLiteral("近一月收益"));
    sixMonthIdentLabel->setText(QStringLiteral("近六月收益"));
    oneYearIdentLabel->setText(QStringLiteral("预期年化收益"));
    caption(this, QStringLiteral("起购金额"), QRect(15, 116, 60, 20), 12);
    hline(this, 112, 15, ScreenWidth - 30);
    hline(this, RowHeight - 1);
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
}

void IndexTableViewCell::setDeadline(const QString &deadline) {
    static const QStringList badges{QStringLiteral("适合短期"), QStringLiteral("适合中期"), QStringLiteral("适合长期")};
    // Text that is not a number becomes 0 and fails the range check, so the index stays within the
    // three badges: "2" takes entry 1, the medium one.
    const int horizon = deadline.toInt();
    if (horizon >= 1 && horizon <= 3)
        caseIcon->setPixmap(Image::named(badges.at(horizon - 1), QSize(60, 22)));
}
