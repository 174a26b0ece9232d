#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class ImageView;
class PhotoViewDelegate;
class ProgressHUD;

// One picture full size on black, zoomable from 1 to 3 times: a tap hides it, a double tap zooms in or back
// out, a two-finger tap zooms out, a press of half a second asks to save it. The wheel zooms as a pinch does.
class PhotoView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal MinimumZoomScale = 1.0;
    static constexpr qreal MaximumZoomScale = 3.0;
    static constexpr int LongPressDuration = 500;

    PhotoView(const QRect &frame, const QString &photoUrl, QWidget *parent = nullptr);

    ImageView *imageView() const { return m_imageView; }
    ProgressHUD *hud() const { return m_hud; }
    PhotoViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(PhotoViewDelegate *delegate) { m_delegate = delegate; }

    qreal zoomScale() const { return m_zoomScale; }
    void setZoomScale(qreal scale);
    QPointF contentOffset() const { return m_contentOffset; }
    // The part of the picture, in unzoomed view coordinates, that fills the view at `scale` around `center`.
    QRectF zoomRectForScale(qreal scale, const QPointF &center) const;
    void zoomToRect(const QRectF &rect, bool animated);

    void handleSingleTap();
    void handleDoubleTap(const QPointF &point);
    void handleTwoFingerTap(const QPointF &point);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;

private:
    void layoutImage();
    void applyZoom(qreal scale, const QPointF &offset);
    QPointF clampedOffset(const QPointF &offset, qreal scale) const;
    void longPressed();

    ImageView *m_imageView;
    ProgressHUD *m_hud = nullptr;
    PhotoViewDelegate *m_delegate = nullptr;
    qreal m_zoomScale = 1.0;
    QPointF m_contentOffset;
    QTimer m_singleTap;
    QTimer m_longPress;
    QPointF m_pressPoint;
    QPointF m_pressOffset;
    bool m_panning = false;
};
