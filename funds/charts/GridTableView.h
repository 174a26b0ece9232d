#pragma once

#include "funds/charts/ChartScene.h"
#include "funds/models/TenStockInfo.h"

#include <QWidget>

// A fund's largest holdings as a two-column table: a grey header band, then one 35-point row per holding with its
// name and its share of the net asset value, inside a black frame.
class GridTableView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal RowHeight = 35;

    explicit GridTableView(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    const QList<TenStockInfo> &array() const { return m_array; }
    void setArray(const QList<TenStockInfo> &rows);

    // Spans the screen less 15 points on each side, whatever the view's own width.
    static ChartScene scene(const QString &title, const QList<TenStockInfo> &rows, qreal screenWidth);
    // What the grid shows in words: each holding with its share.
    static QString summary(const QList<TenStockInfo> &rows);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    QList<TenStockInfo> m_array;
};
