#pragma once

#include <QSizeF>
#include <QString>
#include <QTextImageFormat>

// One picture inside a post's text: the image format of its U+FFFC, carrying the picture's file, its marker at
// insertion and its size on screen.
class ImageAttachment {
public:
    QString imageFlag;
    QString imagePath;
    QSizeF imageSize;

    QTextImageFormat format() const;
    // The attachment a character's format carries, if it is a picture of a post.
    static bool read(const QTextFormat &format, ImageAttachment *attachment);
};
