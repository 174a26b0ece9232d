#pragma once

#include "platform/ImageLoader.h"

#include <QPixmap>
#include <QUrl>
#include <QWidget>

// Shows one picture, scaled by its content mode; the picture may come from an address.
class ImageView : public QWidget {
    Q_OBJECT
public:
    enum class ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center };

    explicit ImageView(QWidget *parent = nullptr);

    QPixmap image() const { return m_image; }
    void setImage(const QPixmap &image);
    void setContentMode(ContentMode mode);
    // Clips the picture to a rectangle with corners of this radius, its edge antialiased; half the side makes a
    // round avatar.
    void setCornerRadius(qreal radius);

    // Shows `placeholder` until the picture at `url` has loaded, and keeps it when loading fails. `completion`
    // gets the loaded picture, or a null image on failure.
    void setImageWithURL(const QUrl &url, const QPixmap &placeholder, ImageLoader::Progress progress = {},
                         ImageLoader::Completion completion = {});

    // Where the picture is drawn, in the view's coordinates.
    QRectF imageRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_image;
    ContentMode m_contentMode = ContentMode::ScaleToFill;
    qreal m_cornerRadius = 0;
    quint64 m_request = 0;
};
