#pragma once

#include <QWidget>

class Label;

// What a detail shows below its bar while there are no comments: the picture over the words "暂无评论", which a
// screen reader reads there.
class NoCommentsView : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 260;

    explicit NoCommentsView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QRect wordsRect() const;

    // Made as the view first shows: every detail keeps one, and one with comments never shows it.
    Label *m_words = nullptr;
};
