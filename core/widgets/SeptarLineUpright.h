#pragma once

#include <QWidget>

// A half-point vertical "dedede" line along the left edge, on a clear background.
class SeptarLineUpright : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};
