#pragma once

#include <QWidget>

// The line under a programme's fund list: the funds' shares follow the market.
class DepositionPlanFooterView : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 51;

    explicit DepositionPlanFooterView(QWidget *parent = nullptr);
};
