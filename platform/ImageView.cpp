/*
 * Paints one pixmap into the widget's rectangle, placed by imageRect() and clipped to the outline.
 * setImageWithURL() shows the placeholder, then lets ImageLoader answer, at once or later.
 * m_request numbers the pictures set, and an answer is taken when its number is still the current
 * one.
 */
#include "platform/ImageView.h"

#include "platform/Accessibility.h"

#include <QPainter>
#include <QPainterPath>

ImageView::ImageView(QWidget *parent)
    : QWidget(parent) {
    static const bool known = (Accessibility::addPicture(&staticMetaObject), true);
    Q_UNUSED(known)
}

void ImageView::setImage(const QPixmap &image) {
    // Outdates an answer still under way for an earlier address.
    ++m_request;
    m_image = image;
    update();
}

void ImageView::setContentMode(ContentMode mode) {
    m_contentMode = mode;
    update();
}

void ImageView::setCornerRadius(qreal radius) {
    m_cornerRadius = radius;
    update();
}

void ImageView::setImageWithURL(const QUrl &url, const QPixmap &placeholder, ImageLoader::Progress progress,
                                ImageLoader::Completion completion) {
    setImage(placeholder);
    // Read after setImage() has raised the count and before load(), which may answer at once. If A
    // is asked for as 1 and B as 2, A's answer no longer matches and is not shown, though its
    // completion still runs.
    const quint64 request = m_request;
    ImageLoader::shared()->load(url, this, std::move(progress), [this, request, completion](const QImage &image) {
        // A later picture asked for in the meantime wins.
        if (request == m_request && !image.isNull()) {
            m_image = QPixmap::fromImage(image);
            update();
        }
        if (completion)
            completion(image);
    });
}

QRectF ImageView::imageRect() const {
    // In logical units: a picture 200 pixels wide with a density of 2 counts as 100.
    const QSizeF size = m_image.deviceIndependentSize();
    if (size.isEmpty())
        return {};
    QSizeF drawn = size;
    switch (m_contentMode) {
    case ContentMode::ScaleToFill:
        return QRectF(rect());
    case ContentMode::ScaleAspectFit:
        drawn = size.scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
        break;
    case ContentMode::ScaleAspectFill:
        drawn = size.scaled(QSizeF(this->size()), Qt::KeepAspectRatioByExpanding);
        break;
    case ContentMode::Center:
        break;
    }
    // A 200 by 100 picture in a 100 by 100 view is drawn 100 by 50 at (0, 25) when fitted, and 200
    // by 100 at (-50, 0) when filling; the negative offset cuts both sides equally.
    return QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
}

void ImageView::paintEvent(QPaintEvent *) {
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_cornerRadius > 0) {
        // An antialiased clip: the edge pixels take part of the picture, where a mask would cut whole pixels.
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath outline;
        outline.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
        painter.setClipPath(outline);
    } else {
        painter.setClipRect(rect());
    }
    // The source rectangle is in the pixmap's own pixels, the target in logical units.
    painter.drawPixmap(imageRect(), m_image, QRectF(m_image.rect()));
}
