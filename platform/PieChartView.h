#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QWidget>

class PieChartView;

// What a pie asks of its owner when it reloads.
class PieChartDataSource {
public:
    virtual ~PieChartDataSource() = default;
    virtual int numberOfSlicesInPieChart(PieChartView *pieChart) = 0;
    virtual qreal valueForSliceAtIndex(PieChartView *pieChart, int index) = 0;
    virtual QColor colorForSliceAtIndex(PieChartView *pieChart, int index) = 0;
    // What the pie shows in words, each slice's name and share as its owner shows them beside it; asked only when a
    // screen reader reads the pie.
    virtual QString descriptionForPieChart(PieChartView *pieChart) = 0;
};

// A pie of coloured sectors, clockwise from the start angle; it draws no text, and says what its data source
// says of it.
class PieChartView : public QWidget {
    Q_OBJECT
public:
    struct Slice {
        qreal startAngle = 0; // radians, clockwise from three o'clock on screen
        qreal angle = 0;
        QColor color;
    };

    explicit PieChartView(QWidget *parent = nullptr);

    // Not owned.
    void setDataSource(PieChartDataSource *dataSource) { m_dataSource = dataSource; }
    void setStartPieAngle(qreal radians) { m_startAngle = radians; }
    void setPieRadius(qreal radius);
    void setPieCenter(QPointF center);

    // Asks the data source again and redraws.
    void reloadData();
    PieChartDataSource *dataSource() const { return m_dataSource; }
    const QList<Slice> &slices() const { return m_slices; }

    // Sectors in proportion to the values; values that are not positive and finite get none.
    static QList<Slice> layout(const QList<qreal> &values, const QList<QColor> &colors, qreal startAngle);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PieChartDataSource *m_dataSource = nullptr;
    qreal m_startAngle = 0;
    qreal m_radius = 0;
    QPointF m_center;
    QList<Slice> m_slices;
};
