/*
 * Packs a picture's flag, path and size into a text image format and reads them back, so the
 * attachment travels with its character in the document.
 */
#include "community/editors/ImageAttachment.h"

namespace {

// Starts above UserProperty, the range Qt leaves to applications; read() recognises a picture by
// PathProperty.
enum Property { FlagProperty = QTextFormat::UserProperty + 1, PathProperty };

} // namespace

QTextImageFormat ImageAttachment::format() const {
    QTextImageFormat image;
    image.setName(QStringLiteral("attachment:") + imagePath);
    image.setWidth(imageSize.width());
    image.setHeight(imageSize.height());
    image.setProperty(FlagProperty, imageFlag);
    image.setProperty(PathProperty, imagePath);
    return image;
}

bool ImageAttachment::read(const QTextFormat &format, ImageAttachment *attachment) {
    if (!format.isImageFormat() || !format.hasProperty(PathProperty))
        return false;
    const QTextImageFormat image = format.toImageFormat();
    attachment->imageFlag = image.stringProperty(FlagProperty);
    attachment->imagePath = image.stringProperty(PathProperty);
    attachment->imageSize = QSizeF(image.width(), image.height());
    return true;
}
