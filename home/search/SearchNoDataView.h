#pragma once

#include <QWidget>

// Shown over the search results when a search finds nothing.
class SearchNoDataView : public QWidget {
    Q_OBJECT
public:
    explicit SearchNoDataView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
