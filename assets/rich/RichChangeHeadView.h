#pragma once

#include "assets/rich/RichChangeModel.h"
#include "funds/charts/Plotwane.h"
#include "funds/models/RichChangeChartModel.h"

#include <QPointer>
#include <QWidget>

// The asset change page's header: collapsed until a reply brings points, then the account's value as a line with
// the money axis caption, the first date and "今天" under it.
class RichChangeHeadView : public QWidget {
    Q_OBJECT
public:
    static constexpr int ChartHeight = 200;

    explicit RichChangeHeadView(QWidget *parent = nullptr);

    // The value axis from the top down: the maximum, the middle with the halving truncated, the minimum.
    static QStringList axisTitles(int max, int min);

    // Replaces the chart and its captions with ones for `points`, which must not be empty.
    void showChart(const RichChangeModel &model, const QList<RichChangeChartModel> &points);
    Plotwane *chart() const { return m_chart; }

private:
    QPointer<Plotwane> m_chart;
};
