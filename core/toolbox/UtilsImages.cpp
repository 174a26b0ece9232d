/*
 * Fills plain images, encodes and shrinks pictures as JPEG, turns photos upright and hands a link
 * to the share sheet. The image functions keep no state between calls, and compressImage makes
 * every attempt through jpegData. Sharing needs the core's resources loaded before its picture is
 * looked up, and learns the outcome through a callback.
 */
#include "core/toolbox/Utils.h"

#include "platform/AlertView.h"
#include "platform/Image.h"
#include "platform/SocialKit.h"

#include <QBuffer>
#include <QTransform>

// The share picture lives in the core's resources, which a program only has once they are loaded.
static void loadCoreResources() {
    Q_INIT_RESOURCE(core);
}

QImage Utils::imageWithColor(const QColor &color, const QSizeF &size) {
    // The size is rounded to whole pixels, so a side under 0.5 becomes 0 and the answer is a null
    // image.
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

QByteArray Utils::jpegData(const QImage &image, int quality) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return data;
}

QByteArray Utils::compressImage(const QImage &image, qsizetype maxFileSize) {
    constexpr int MaxPasses = 30;
    QImage current = image;
    QByteArray data;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        // Qualities 0.9 down to 0.1; each pass starts again from the last pass's decoded result.
        for (int quality = 90; quality >= 10; quality -= 10) {
            data = jpegData(current, quality);
            if (data.size() <= maxFileSize)
                return data;
        }
        // Here data holds the quality-10 attempt, so the next pass encodes a coarser picture with
        // the same pixel dimensions; 30 passes of 9 qualities make at most 270 encodings.
        current = QImage::fromData(data, "JPEG");
    }
    return data;
}

QImage Utils::fixOrientation(const QImage &image, QImageIOHandler::Transformations orientation) {
    if (orientation == QImageIOHandler::TransformationNone)
        return image;
    // Mirroring comes before the quarter turn, as Qt defines the combined values: Rotate270 is
    // mirror, flip and Rotate90 together, a half turn here and then 90 degrees more.
    const QImage mirrored = image.mirrored(orientation & QImageIOHandler::TransformationMirror,
                                           orientation & QImageIOHandler::TransformationFlip);
    if (!(orientation & QImageIOHandler::TransformationRotate90))
        return mirrored;
    return mirrored.transformed(QTransform().rotate(90));
}

void Utils::sharePlatform(const QString &title, const QString &text, const QString &url) {
    loadCoreResources();
    const QPixmap picture = Image::named(QStringLiteral("shareImg.png"));
    if (picture.isNull())
        return;
    const SocialKit::Share share{text, picture.toImage(), QUrl(url), title};
    SocialKit::shared()->presentShare(share, [](SocialKit::ShareResult result, const QString &error) {
        if (result == SocialKit::ShareResult::Success)
            (new AlertView(QStringLiteral("分享成功"), QString(), nullptr, QStringLiteral("确定"), {}))->show();
        else if (result == SocialKit::ShareResult::Failure)
            (new AlertView(QStringLiteral("分享失败"), error, nullptr, QStringLiteral("取消"), {}))->show();
    });
}
