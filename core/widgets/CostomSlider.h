#pragma once

#include <QSlider>

// A horizontal slider whose track spans the whole slider, 15 points high.
class CostomSlider : public QSlider {
    Q_OBJECT
public:
    explicit CostomSlider(QWidget *parent = nullptr);
    QRect trackRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
