/*
 * Turns one fund's values into eight coloured texts and draws them. setFund formats each value and
 * passes it to setFigure, which fits the text to its column and skips that work when the text is
 * unchanged; paintEvent then draws the columns touched by the repaint. Colour, fitted text, font
 * and layout stay with each figure between paints.
 */
#include "home/funds/AllFundRightTableViewCell.h"

#include "core/toolbox/Utils.h"
#include "funds/charts/PercentLB.h"
#include "home/models/MoreAllFundInfo.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

const QString AllFundRightTableViewCell::Identifier = QStringLiteral("AllFundRightTableViewCell");

namespace {
// The text a figure column shows while the fund has no such figure.
const QString NoFigure = QStringLiteral("--");
const QColor Black(0x333333);
constexpr int FigureRowHeight = 60;

QString rate(const QString &value) {
    // "3.456" becomes "3.46%"; an empty value becomes the placeholder, not "0.00%".
    return value.isEmpty() ? NoFigure : QString::asprintf("%0.2f%%", value.toDouble());
}

QFont figureFont() {
    static const QFont font = Fonts::system(14);
    return font;
}
} // namespace

AllFundRightTableViewCell::AllFundRightTableViewCell(QWidget *parent)
    : TableViewCell(Identifier, parent) {
    setSeparatorVisible(false);
    setFigure(MaxWithDraw, NoFigure, Black);
    setFigure(MonthProfitRate, NoFigure, Black);
}

QRect AllFundRightTableViewCell::columnRect(Column column) {
    // 661 / 8 is 82.625. Each start is cut down from the exact multiple, so columns 1, 2 and 7
    // begin at 82, 165 and 578, each 82 wide. Multiplying an already cut 82 would add up the loss
    // and put column 7 at 574.
    const qreal columnWidth = qreal(Width) / int(Columns);
    return QRect(int(int(column) * columnWidth), 0, int(columnWidth), FigureRowHeight);
}

void AllFundRightTableViewCell::setFigure(Column column, const QString &text, const QColor &color) {
    Figure &figure = m_figures.at(column);
    figure.color = color;
    // The colour is stored before this check because it can change while the text does not. A new
    // figure has a null shown text, so its first text is fitted even if it equals the empty
    // initial one.
    if (figure.text == text && !figure.shown.isNull())
        return;
    figure.text = text;
    // As a centred label shows a line of figures: stepped down, never cut, where it does not fit.
    const Label::Line line = Label::fitted(text, figureFont(), columnRect(column).width());
    figure.shown = line.text;
    figure.font = line.font;
}

void AllFundRightTableViewCell::setFund(const MoreAllFundInfo &fund) {
    setFigure(UnitPureValue, QString::asprintf("%0.4f", fund.fund_net.toDouble()), Black);
    // A reused row must not keep another fund's figure where this one has none.
    setFigure(MaxWithDraw, rate(fund.maxinum), Black);
    setFigure(MonthProfitRate, rate(fund.month_rise_chance), Black);
    // The pointers refer into fund and are used only within this call.
    const std::pair<Column, const QString *> percents[] = {{HistYearProfit, &fund.year_income},
                                                           {Latest1Month, &fund.month_rise},
                                                           {Latest3Month, &fund.month_rate_3},
                                                           {Latest6Month, &fund.month_rate_6},
                                                           {Latest1Year, &fund.year_rate_1}};
    for (const auto &[column, value] : percents) {
        const PercentLB::Shown shown = PercentLB::format(*value);
        setFigure(column, shown.text, Utils::getHexColor(shown.color));
    }
    // The figures are drawn, not labels, so the row says them itself.
    QStringList said;
    for (const Figure &figure : m_figures)
        said.append(figure.text);
    setAccessibleName(said.join(u' '));
    update();
}

void AllFundRightTableViewCell::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    update();
}

void AllFundRightTableViewCell::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    if (m_highlighted)
        painter.fillRect(rect(), QColor(0xd9d9d9));
    painter.fillRect(QRectF(0, 59.5, Width, 0.5), QColor(0xdedede));
    // Both the alignment and the text are held left to right, so a right-to-left layout does not
    // change the row.
    const int flags = int(QStyle::visualAlignment(Qt::LeftToRight, Qt::AlignCenter)) | int(Qt::TextForceLeftToRight);
    for (int column = 0; column < Columns; ++column) {
        const QRect box = columnRect(Column(column));
        if (!event->rect().intersects(box))
            continue;
        // Taken by reference so that the layout kept in laid stays with the figure for the next
        // paint.
        Figure &figure = m_figures.at(column);
        painter.setPen(figure.color);
        figure.laid.draw(&painter, box, flags, figure.shown, figure.font, this);
    }
}
