#pragma once

#include "funds/charts/AssetSplit.h"
#include "funds/charts/ChartGrowth.h"
#include "funds/charts/ChartScene.h"
#include "funds/models/FundAssetInfo.h"

#include <QWidget>

// How a fund's assets split between stocks, bonds and the rest at several report dates: one stacked bar per
// date, growing from the axis, with each part's share beside small colour squares.
class BarChartView : public QWidget {
    Q_OBJECT
public:
    struct Content {
        QList<AssetSplit> bars;
        QStringList dates;
        qreal viewHeight = 0;
        qreal progress = 1; // of the bars' growth
    };

    static constexpr int AnimationMsec = 1000;

    explicit BarChartView(const QRect &frame, QWidget *parent = nullptr);

    // Replaces the bars drawn before.
    void setDataArray(const QList<FundAssetInfo> &items);
    bool isAnimating() const { return m_growth.isRunning(); }

    const Content &content() const { return m_content; }

    static ChartScene scene(const Content &content, qreal screenWidth);
    // What the bars show in words: each report date with its parts' shares.
    static QString summary(const Content &content);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Content m_content;
    ChartGrowth m_growth;
};
