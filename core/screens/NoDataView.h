#pragma once

#include <QWidget>

class Label;

// What an empty list shows: a picture over the words "暂无数据", which a screen reader reads where the list's rows
// would be.
class NoDataView : public QWidget {
    Q_OBJECT
public:
    explicit NoDataView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QRect wordsRect() const;

    // Made as the view first shows: every screen keeps one, and most never show it.
    Label *m_words = nullptr;
};
