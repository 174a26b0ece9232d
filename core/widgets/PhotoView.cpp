/*
 * Keeps a zoom scale and a content offset, from which layoutImage places the picture. The zoom
 * gestures work out a rectangle with zoomRectForScale and hand it to zoomToRect, which goes
 * through applyZoom at once or in animated steps; a drag changes the offset alone. Two timers tell
 * a tap, a double tap and a long press apart. Taps and long presses go to the delegate, if one is
 * set; this view neither closes itself nor saves.
 */
#include "core/widgets/PhotoView.h"

#include "core/widgets/PhotoViewDelegate.h"
#include "platform/Accessibility.h"
#include "platform/Animation.h"
#include "platform/DesktopKeys.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/ImageView.h"
#include "platform/ProgressHUD.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTouchEvent>
#include <QWheelEvent>

namespace {
constexpr int ZoomDuration = 300;
constexpr qreal PanThreshold = 5;
} // namespace

PhotoView::PhotoView(const QRect &frame, const QString &photoUrl, QWidget *parent)
    : QWidget(parent)
    , m_imageView(new ImageView(this)) {
    // A screen reader that lands on it hears what it is and how it goes.
    static const bool known = (Accessibility::addPicture(&staticMetaObject), true);
    // The static above is initialised once, so the class is registered a single time however many
    // pictures are opened.
    Q_UNUSED(known)
    setAccessibleName(QStringLiteral("图片"));
    setAccessibleDescription(QStringLiteral("轻点或按 Esc 键关闭"));
    setGeometry(frame);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAttribute(Qt::WA_AcceptTouchEvents);
    m_imageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    // Presses pass through the picture to this view, which handles the gestures.
    m_imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A widget not yet shown gets its resize event only on showing, so the picture is placed here
    // first.
    layoutImage();

    const QUrl url(photoUrl);
    // A cached picture needs no progress display; m_hud then stays null.
    if (!ImageLoader::shared()->isCached(url)) {
        m_hud = new ProgressHUD(this);
        m_hud->show(false);
    }
    // The callbacks hold this guarded pointer instead of the view: if the load ends after the view
    // and its child are gone, they find null and do nothing.
    QPointer<ProgressHUD> hud(m_hud);
    m_imageView->setImageWithURL(
        url, Image::named(QStringLiteral("缺省图片.png")),
        [hud](qint64 received, qint64 expected) {
            // Without a known total there is no percentage to show. 50000 of 200000 bytes gives
            // 25%.
            if (hud && expected > 0)
                hud->setLabelText(QStringLiteral("%1%").arg(received * 100 / expected));
        },
        [hud](const QImage &) {
            if (hud)
                hud->hide(true);
        });

    // A single tap waits until it cannot be the first half of a double tap.
    m_singleTap.setSingleShot(true);
    m_singleTap.setInterval(QApplication::doubleClickInterval());
    connect(&m_singleTap, &QTimer::timeout, this, &PhotoView::handleSingleTap);
    m_longPress.setSingleShot(true);
    m_longPress.setInterval(LongPressDuration);
    connect(&m_longPress, &QTimer::timeout, this, &PhotoView::longPressed);
    // The keyboard's back closes the picture as a tap does.
    DesktopKeys::setBackHandler(this, [this] { handleSingleTap(); });
}

void PhotoView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layoutImage();
}

void PhotoView::layoutImage() {
    // The offset is how far the view has moved into the enlarged picture, hence the minus. A view
    // of 320 by 480 at scale 2 with offset (40, 0) puts a picture of 640 by 960 at (-40, 0).
    m_imageView->setGeometry(QRectF(-m_contentOffset, QSizeF(size()) * m_zoomScale).toRect());
}

// Keeps the view inside the enlarged picture. A view 320 wide allows offsets from 0 to 320 at
// scale 2, and only 0 at scale 1, so an unzoomed picture cannot be dragged.
QPointF PhotoView::clampedOffset(const QPointF &offset, qreal scale) const {
    const QSizeF content = QSizeF(size()) * scale;
    return QPointF(qBound<qreal>(0, offset.x(), qMax<qreal>(0, content.width() - width())),
                   qBound<qreal>(0, offset.y(), qMax<qreal>(0, content.height() - height())));
}

void PhotoView::applyZoom(qreal scale, const QPointF &offset) {
    // The scale is limited first because the range of the offset depends on it.
    m_zoomScale = qBound(MinimumZoomScale, scale, MaximumZoomScale);
    m_contentOffset = clampedOffset(offset, m_zoomScale);
    layoutImage();
}

void PhotoView::setZoomScale(qreal scale) {
    // Keeps the centre of what is shown in place.
    const QPointF centre = (m_contentOffset + QPointF(width() / 2.0, height() / 2.0)) / m_zoomScale;
    zoomToRect(zoomRectForScale(qBound(MinimumZoomScale, scale, MaximumZoomScale), centre), false);
}

// At scale 2 a view of 320 by 480 shows 160 by 240; around (160, 240) that starts at (80, 120).
// The result may reach past the picture's edge, which zoomToRect corrects.
QRectF PhotoView::zoomRectForScale(qreal scale, const QPointF &center) const {
    const qreal w = width() / scale;
    const qreal h = height() / scale;
    return QRectF(center.x() - w / 2, center.y() - h / 2, w, h);
}

void PhotoView::zoomToRect(const QRectF &rect, bool animated) {
    // The width alone decides the scale; the rectangle's height is not used.
    const qreal scale = qBound(MinimumZoomScale, width() / rect.width(), MaximumZoomScale);
    // The corner is scaled up into an offset: (80, 120) at scale 2 becomes (160, 240).
    const QPointF target = clampedOffset(rect.topLeft() * scale, scale);
    if (!animated) {
        applyZoom(scale, target);
        return;
    }
    const qreal fromScale = m_zoomScale;
    const QPointF fromOffset = m_contentOffset;
    Animation::run(this, ZoomDuration, [this, fromScale, fromOffset, scale, target](qreal t) {
        // applyZoom limits the offset again at each step, since the range at a scale on the way
        // differs from that at the end.
        applyZoom(fromScale + (scale - fromScale) * t, fromOffset + (target - fromOffset) * t);
    });
}

// Tap points arrive in view coordinates; zooming works in the unzoomed picture's.
void PhotoView::handleDoubleTap(const QPointF &point) {
    const QPointF center = (point + m_contentOffset) / m_zoomScale;
    // Doubles only from scale 1 and otherwise halves, so 3 goes to 1.5; from there the half, 0.75,
    // is raised to 1 by zoomToRect.
    const qreal scale = qFuzzyCompare(m_zoomScale, 1.0) ? m_zoomScale * 2 : m_zoomScale / 2;
    zoomToRect(zoomRectForScale(scale, center), true);
}

void PhotoView::handleTwoFingerTap(const QPointF &point) {
    const QPointF center = (point + m_contentOffset) / m_zoomScale;
    zoomToRect(zoomRectForScale(m_zoomScale / 2, center), true);
}

void PhotoView::handleSingleTap() {
    if (m_delegate)
        m_delegate->TapHiddenPhotoView();
}

void PhotoView::longPressed() {
    // Drops a tap still waiting, so that the owner is not asked to hide the picture as well as to
    // save it.
    m_singleTap.stop();
    if (m_delegate)
        m_delegate->saveImage(m_imageView);
}

void PhotoView::mousePressEvent(QMouseEvent *event) {
    m_pressPoint = event->position();
    m_pressOffset = m_contentOffset;
    m_panning = false;
    m_longPress.start();
}

void PhotoView::mouseMoveEvent(QMouseEvent *event) {
    const QPointF moved = event->position() - m_pressPoint;
    // The two directions are added: a move of 2 and 2 is still a press, 3 and 2 starts a drag.
    if (!m_panning && moved.manhattanLength() < PanThreshold)
        return;
    m_panning = true;
    m_longPress.stop();
    // Worked out from where the press began, not from the last move, so a drag past the edge and
    // back keeps the picture under the pointer.
    m_contentOffset = clampedOffset(m_pressOffset - moved, m_zoomScale);
    layoutImage();
}

void PhotoView::mouseReleaseEvent(QMouseEvent *) {
    // Read before the timer is stopped: it still runs only if the press neither became a drag nor
    // lasted long enough to count as held. The release after a double click finds it stopped too,
    // so no extra tap follows.
    const bool wasPress = m_longPress.isActive();
    m_longPress.stop();
    if (wasPress && !m_panning)
        m_singleTap.start();
}

void PhotoView::mouseDoubleClickEvent(QMouseEvent *event) {
    m_singleTap.stop();
    m_longPress.stop();
    handleDoubleTap(event->position());
}

void PhotoView::wheelEvent(QWheelEvent *event) {
    // The factors are each other's inverse, so a step in and a step out return to the same scale,
    // short of the limits.
    const qreal factor = event->angleDelta().y() > 0 ? 1.25 : 0.8;
    const QPointF center = (event->position() + m_contentOffset) / m_zoomScale;
    zoomToRect(zoomRectForScale(qBound(MinimumZoomScale, m_zoomScale * factor, MaximumZoomScale), center), false);
}

bool PhotoView::event(QEvent *event) {
    if (event->type() == QEvent::TouchEnd) {
        const auto *touch = static_cast<QTouchEvent *>(event);
        if (touch->points().size() == 2) {
            handleTwoFingerTap((touch->points().at(0).position() + touch->points().at(1).position()) / 2);
            return true;
        }
    }
    return QWidget::event(event);
}
