#pragma once

#include "platform/PageControl.h"
#include "platform/PagingScrollView.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <functional>

class Button;
class ImageView;

class QLabel;

// A banner of local pictures turning in an endless ring on three pages: the centre page is the one shown, a
// move to either side shifts the ring by one and comes back to the centre. It moves on by itself every 7 s.
class AdScrollView : public PagingScrollView {
    Q_OBJECT
public:
    enum PageControlShowStyle { None = 0, Left = 1, Center = 2, Right = 3 };
    static constexpr int MoveInterval = 7000;
    static constexpr int MoveSettle = 400;

    explicit AdScrollView(QWidget *parent = nullptr);

    ImageView *leftImageView() const { return m_leftImageView; }
    ImageView *centerImageView() const { return m_centerImageView; }
    ImageView *rightImageView() const { return m_rightImageView; }
    PageControl *pageControl() const { return m_pageControl; }
    QList<QPixmap> imageViewArray() const { return m_imageViewArray; }
    Button *centerButton() const { return m_centerButton; }
    // The ring index the centre page shows; one value for every banner of this kind.
    static int currentIndex();
    static void resetCurrentIndex();

    // The pictures of the ring, by image name.
    void setImageNameArray(const QStringList &names);
    void setPageControlShowStyle(PageControlShowStyle style);
    void setAdTitleArray(const QStringList &titles, PageControlShowStyle style);
    void setFrame(const QRect &frame);
    void setActionInAdBanner(std::function<void(int page)> action) { m_actionInAdBanner = std::move(action); }

    // One tick of the move timer, and the step that follows a move or a swipe.
    void animalMoveImage();
    void scrollViewDidEndDecelerating();

private:
    void layoutPages();
    void showRing();
    void scheduleTick(int msec);
    void centerTapped();

    ImageView *m_leftImageView;
    ImageView *m_centerImageView;
    ImageView *m_rightImageView;
    Button *m_centerButton;
    QList<QLabel *> m_titleLabels;
    QPointer<PageControl> m_pageControl;
    QList<QPixmap> m_imageViewArray;
    std::function<void(int)> m_actionInAdBanner;
    bool m_isTimeUp = false;
    quint64 m_tickGeneration = 0;
};
