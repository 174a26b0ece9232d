#pragma once

#include "funds/charts/ChartStyle.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// What a screen answers to a chart that holds no data of its own; Chart is the asking chart's class.
template <class Chart> class TrendChartDataSource {
public:
    virtual ~TrendChartDataSource() = default;

    virtual int numberOfLineInTrendChartView(Chart *chart) = 0;
    virtual QColor colorForTrendChartViewAtIndex(Chart *chart, int index) = 0;
    virtual QString titleForTrendChartViewAtIndex(Chart *chart, int index) = 0;
    virtual int numberOfSubScriptForTrendChartView(Chart *chart) = 0;
    // The date caption under a point.
    virtual QString subScriptForTrendChartViewAtIndex(Chart *chart, int index) = 0;
    // The line's legend value, a number in percent.
    virtual QString titleValueForTrendChartViewAtIndex(Chart *chart, int index) = 0;
    // The line's values, one number text per point.
    virtual QStringList arrayForTrendChartViewAtIndex(Chart *chart, int index) = 0;
};

// One line as a drawing pass reads it from the data source.
struct TrendChartLine {
    QColor color;
    QString title;
    QString titleValue;
    QList<float> values;

    // Asks colour, title and value of every line, then every line's values, in line order.
    template <class Chart> static QList<TrendChartLine> read(TrendChartDataSource<Chart> *source, Chart *chart) {
        QList<TrendChartLine> lines;
        if (!source)
            return lines;
        const int count = source->numberOfLineInTrendChartView(chart);
        for (int i = 0; i < count; ++i) {
            lines.append({source->colorForTrendChartViewAtIndex(chart, i),
                          source->titleForTrendChartViewAtIndex(chart, i),
                          source->titleValueForTrendChartViewAtIndex(chart, i),
                          {}});
        }
        for (int i = 0; i < count; ++i) {
            const QStringList texts = source->arrayForTrendChartViewAtIndex(chart, i);
            lines[i].values.reserve(texts.size());
            for (const QString &text : texts)
                lines[i].values.append(ChartStyle::floatValue(text));
        }
        return lines;
    }
};
