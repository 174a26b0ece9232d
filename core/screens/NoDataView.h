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

private:
    Label *m_words;
};
