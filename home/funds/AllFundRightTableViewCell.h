#pragma once

#include "platform/LaidText.h"
#include "platform/TableViewCell.h"

#include <QColor>
#include <QFont>

#include <array>

struct MoreAllFundInfo;

// The sideways block of the all-funds table: eight figures of one fund across 661 points. The row draws them itself,
// as labels of their colours would show them, each laid out once per text: a long list costs no widget per figure.
class AllFundRightTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;
    static constexpr int Width = 661;

    enum Column {
        UnitPureValue,
        HistYearProfit,
        MaxWithDraw,
        MonthProfitRate,
        Latest1Month,
        Latest3Month,
        Latest6Month,
        Latest1Year,
        Columns
    };

    explicit AllFundRightTableViewCell(QWidget *parent = nullptr);

    void setFund(const MoreAllFundInfo &fund);
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

    QString text(Column column) const { return m_figures.at(column).text; }
    QColor textColor(Column column) const { return m_figures.at(column).color; }
    // Where a column's figure sits in the row.
    static QRect columnRect(Column column);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Figure {
        QString text;
        QColor color;
        // The text as the column shows it, measured once per text.
        QString shown;
        QFont font;
        LaidText laid;
    };

    void setFigure(Column column, const QString &text, const QColor &color);

    std::array<Figure, Columns> m_figures;
    bool m_highlighted = false;
};
