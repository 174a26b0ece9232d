#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A screen that dims itself under a panel leaves the navigation bar above it bright and tappable. A shade follows
// such a dim layer and dims the strip of the window above it in the same colour, taking the taps that land there,
// for as long as the layer is on show; it goes with the layer. The layer is a modal panel: what it and the shade
// dim takes no key while they show.
class BarShade : public QWidget {
    Q_OBJECT
public:
    static BarShade *follow(QWidget *dimLayer, const QColor &color);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    BarShade(QWidget *dimLayer, const QColor &color);
    void sync();

    QPointer<QWidget> m_layer;
    QColor m_color;
};
