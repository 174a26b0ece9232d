#pragma once

#include <QWidget>

// What a detail shows below its bar while there are no comments: the picture and "暂无评论".
class NoCommentsView : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 260;

    explicit NoCommentsView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
