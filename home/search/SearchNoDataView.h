#pragma once

#include <QWidget>

// Shown over the search results when a search finds nothing.
class SearchNoDataView : public QWidget {
    Q_OBJECT
public:
    static const QString Message;

    explicit SearchNoDataView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
