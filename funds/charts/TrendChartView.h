#pragma once

#include "funds/charts/ChartScene.h"
#include "funds/models/ProfitInfo.h"

#include <QWidget>

// A programme against the HS300 index over one period: two percentage lines under a two-entry legend.
class TrendChartView : public QWidget {
    Q_OBJECT
public:
    struct Content {
        QList<float> array1; // HS300
        QList<float> array2; // the programme
        QString time1, time3;
        QString hsProfit, pgProfit;
    };

    explicit TrendChartView(const QRect &frame, QWidget *parent = nullptr);

    // Replaces the lines drawn before.
    void setDataArray(const QList<ProfitInfo> &items);
    void setHsProfit(const QString &value);
    void setPgProfit(const QString &value);

    const Content &content() const { return m_content; }

    static ChartScene scene(const Content &content, qreal originY, qreal screenWidth);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Content m_content;
    qreal m_originY;
};
