#pragma once

#include <QWidget>

// What an empty list shows.
class NoDataView : public QWidget {
    Q_OBJECT
public:
    explicit NoDataView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
