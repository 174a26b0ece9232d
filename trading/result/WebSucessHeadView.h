#pragma once

#include <QWidget>

// The head of the result page after a successful real-name authentication: the success icon and its line.
class WebSucessHeadView : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 150;

    explicit WebSucessHeadView(QWidget *parent = nullptr);
};
