#pragma once

#include "funds/charts/ChartScene.h"
#include "funds/models/DetailEvalueInfo.h"

#include <QWidget>

// The intraday estimate: one dashed line of estimated changes over the trading day, 09:30 to 15:00 without the
// midday break, on a y axis symmetric around 0, under the estimate's time, value and change.
class TrendChartPlusViw : public QWidget {
    Q_OBJECT
public:
    struct Content {
        QList<float> array1;
        QString date;
        QString currentValue;
        QString currentRate;
    };

    // Trading minutes across the axis: four hours.
    static constexpr int Minutes = 240;

    explicit TrendChartPlusViw(const QRect &frame, QWidget *parent = nullptr);

    // One estimate per trading minute; replaces the line drawn before.
    void setDataArray(const QList<DetailEvalueInfo> &items);
    void setDate(const QString &date);
    void setCurrentValue(const QString &value);
    void setCurrentRate(const QString &rate);

    const Content &content() const { return m_content; }

    // Value span of the plot height: twice the largest distance from 0, plus 0.2 so that it is never 0.
    static float valueRange(const QList<float> &values);
    static ChartScene scene(const Content &content, qreal originY, qreal screenWidth);
    // What the chart shows in words: the estimate its legend gives, then the line from 09:30 to its last minute.
    static QString summary(const Content &content);
    // The clock time of trading minute `minute` of the day, the midday break left out.
    static QString timeOfMinute(qsizetype minute);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void changed();

    Content m_content;
    qreal m_originY;
};
