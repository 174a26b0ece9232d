#include "home/funds/AllFundRightTableViewCell.h"

#include "core/widgets/ColouredLabels.h"
#include "funds/charts/PercentLB.h"
#include "home/models/MoreAllFundInfo.h"
#include "platform/Fonts.h"

#include <QLabel>
#include <QPainter>

const QString AllFundRightTableViewCell::Identifier = QStringLiteral("AllFundRightTableViewCell");

namespace {
// The text a figure column shows while the fund has no such figure.
const QString NoFigure = QStringLiteral("--");

QString rate(const QString &value) {
    return value.isEmpty() ? NoFigure : QString::asprintf("%0.2f%%", value.toDouble());
}
} // namespace

AllFundRightTableViewCell::AllFundRightTableViewCell(QWidget *parent)
    : TableViewCell(Identifier, parent)
    , m_unitPureValueLB(new BlackLabel(this))
    , m_histYearProfitLB(new PercentLB(this))
    , m_maxWithDrawLB(new BlackLabel(this))
    , m_monthProfitRateLB(new BlackLabel(this))
    , m_latest1MonthLB(new PercentLB(this))
    , m_latest3MonthLB(new PercentLB(this))
    , m_latest6MonthLB(new PercentLB(this))
    , m_latest1YearLB(new PercentLB(this)) {
    setSeparatorVisible(false);
    const QList<QLabel *> columns = {m_unitPureValueLB, m_histYearProfitLB, m_maxWithDrawLB,  m_monthProfitRateLB,
                                     m_latest1MonthLB,  m_latest3MonthLB,   m_latest6MonthLB, m_latest1YearLB};
    const qreal columnWidth = qreal(Width) / columns.size();
    for (int i = 0; i < columns.size(); ++i) {
        QLabel *label = columns.at(i);
        label->setFont(Fonts::system(14));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(int(i * columnWidth), 0, int(columnWidth), 60);
    }
    m_maxWithDrawLB->setText(NoFigure);
    m_monthProfitRateLB->setText(NoFigure);
}

void AllFundRightTableViewCell::setFund(const MoreAllFundInfo &fund) {
    m_unitPureValueLB->setText(QString::asprintf("%0.4f", fund.fund_net.toDouble()));
    m_histYearProfitLB->setText(fund.year_income);
    // A reused row must not keep another fund's figure where this one has none.
    m_maxWithDrawLB->setText(rate(fund.maxinum));
    m_monthProfitRateLB->setText(rate(fund.month_rise_chance));
    m_latest1MonthLB->setText(fund.month_rise);
    m_latest3MonthLB->setText(fund.month_rate_3);
    m_latest6MonthLB->setText(fund.month_rate_6);
    m_latest1YearLB->setText(fund.year_rate_1);
}

void AllFundRightTableViewCell::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    update();
}

void AllFundRightTableViewCell::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (m_highlighted)
        painter.fillRect(rect(), QColor(0xd9d9d9));
    painter.fillRect(QRectF(0, 59.5, Width, 0.5), QColor(0xdedede));
}
