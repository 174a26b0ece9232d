#pragma once

#include <QWidget>

class ImageView;
class Label;

// The home tab's first section header: the notice strip at the top (its icon here, the marquee laid in by the
// screen), the banner carousel, and the section title in the 40 points below.
class IndexTableHeaderView : public QWidget {
    Q_OBJECT
public:
    static constexpr int NoticeHeight = 35;
    static constexpr int TitleHeight = 40;

    explicit IndexTableHeaderView(QWidget *parent = nullptr);

    ImageView *notiHintImageView = nullptr;
    Label *titleLB = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
