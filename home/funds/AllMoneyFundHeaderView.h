#pragma once

#include <QWidget>

// The column titles over the money-fund list.
class AllMoneyFundHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit AllMoneyFundHeaderView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
