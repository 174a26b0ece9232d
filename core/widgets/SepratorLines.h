#pragma once

#include <QColor>
#include <QWidget>

// Hairlines drawn along a view's edge. The stroke is centred on the edge, so half of its width shows.

// A solid line along one edge, in strokColor ("dedede" at first).
class SepratorLine : public QWidget {
    Q_OBJECT
public:
    QColor strokColor() const { return m_strokColor; }
    void setStrokColor(const QColor &color) { m_strokColor = color; }

protected:
    SepratorLine(Qt::Orientation orientation, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation m_orientation;
    QColor m_strokColor;
};

// Along the top edge.
class SepratorLineHorizontal : public SepratorLine {
    Q_OBJECT
public:
    explicit SepratorLineHorizontal(QWidget *parent = nullptr);
};

// Along the left edge.
class SepratorLineVertical : public SepratorLine {
    Q_OBJECT
public:
    explicit SepratorLineVertical(QWidget *parent = nullptr);
};

// A thin "666666" line along the top edge.
class SeptarLine : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Dashes of 2 points with gaps of 2 along the top edge.
class LlineOfDashesHorizontal : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Dashes of 2 points with gaps of 2 along the left edge.
class LineOfDashesVertical : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};
