/*
 * Checks the image helpers and the share call in Utils. Pictures are painted in memory and the
 * expected JPEG bytes come from Qt's own encoder, so results can be compared byte for byte. The
 * share tests first plant an outcome in the shared SocialKit object, then call the share method
 * and wait for the alert it leads to. That object and the visible alerts are shared by all test
 * functions, so each one has to leave the screen clear for the next.
 */
#include "core/toolbox/Utils.h"
#include "platform/AlertView.h"
#include "platform/SocialKit.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSetup.h"

#include <QBuffer>
#include <QPainter>
#include <QRandomGenerator>

namespace {

// The tests compare these bytes with compressImage's result for equality, which holds only while
// both use the same encoder with no settings besides the quality.
QByteArray jpeg(const QImage &image, int quality) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return data;
}

// A photo that compresses badly: coloured noise.
QImage noisePhoto(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on each call, so sizes and encodings agree between
    // tests and between runs.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000);
    }
    return image;
}

// 4 × 2 pixels as stored by the camera, each corner its own colour.
QImage cornerPhoto() {
    // With four different corners, the size and the top two corners are enough to tell all eight
    // transformations apart.
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(3, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(3, 1, qRgb(255, 255, 0));
    return image;
}

// Returns a list of its own, so the loop in cleanup doesn't depend on what a click does to the
// visible alerts.
QList<Prompt *> alerts() {
    QList<Prompt *> list;
    for (AlertView *alert : AlertView::visibleAlerts())
        list << alert;
    return list;
}

} // namespace

class tst_Images : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each test function and each data row. An alert left open would spoil
    // the next wait for exactly one alert.
    void cleanup() {
        for (Prompt *alert : alerts())
            alert->clickButtonAtIndex(0);
    }

    void colourImage() {
        const QImage dot = Utils::imageWithColor(Utils::getHexColor("53a3ed"), {1, 1});
        QCOMPARE(dot.size(), QSize(1, 1));
        QCOMPARE(dot.pixelColor(0, 0), QColor(0x53, 0xa3, 0xed));
        const QImage bar = Utils::imageWithColor(Utils::getHexColor("ef443d", 0.5), {375, 49});
        QCOMPARE(bar.size(), QSize(375, 49));
        QCOMPARE(bar.pixelColor(374, 48).alphaF(), bar.pixelColor(0, 0).alphaF());
        // With eight bits of alpha a half becomes 127/255 or 128/255, about 0.498 or 0.502, hence
        // the tolerance.
        QVERIFY(qAbs(bar.pixelColor(200, 20).alphaF() - 0.5) < 0.01);
    }

    void photoThatFitsStaysAtHighQuality() {
        const QImage photo = noisePhoto(64, 64);
        const QByteArray best = jpeg(photo, 90);
        // A limit equal to the encoded size still counts as fitting.
        QCOMPARE(Utils::compressImage(photo, best.size()), best);
        // Room to spare doesn't raise the quality above 90.
        QCOMPARE(Utils::compressImage(photo, 409600), best);
    }

    void qualityIsLoweredUntilItFits() {
        const QImage photo = noisePhoto(64, 64);
        const QByteArray medium = jpeg(photo, 50);
        // Makes sure that quality 60 breaks the limit used next, so the search has to go on down
        // to 50.
        QVERIFY(medium.size() < jpeg(photo, 60).size());
        QCOMPARE(Utils::compressImage(photo, medium.size()), medium);
    }

    void photoThatNeverFitsGivesItsLastEncoding() {
        const QImage photo = noisePhoto(64, 64);
        const QByteArray data = Utils::compressImage(photo, 10);
        QVERIFY(data.size() > 10);
        // The result may be no larger than quality 10 gives, so giving up at a higher quality
        // would fail here.
        QVERIFY(data.size() <= jpeg(photo, 10).size());
        const QImage decoded = QImage::fromData(data, "JPEG");
        QCOMPARE(decoded.size(), photo.size());
    }

    void orientation_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRgb>("topLeft");
        QTest::addColumn<QRgb>("topRight");
        const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255), yellow = qRgb(255, 255, 0);
        QTest::newRow("up") << int(QImageIOHandler::TransformationNone) << QSize(4, 2) << red << green;
        QTest::newRow("up mirrored") << int(QImageIOHandler::TransformationMirror) << QSize(4, 2) << green << red;
        QTest::newRow("down") << int(QImageIOHandler::TransformationRotate180) << QSize(4, 2) << yellow << blue;
        QTest::newRow("down mirrored") << int(QImageIOHandler::TransformationFlip) << QSize(4, 2) << blue << yellow;
        // A quarter turn clockwise makes the left column, read from the bottom up, the new top
        // row: blue, then red. Width and height swap, so 4 × 2 becomes 2 × 4.
        QTest::newRow("right") << int(QImageIOHandler::TransformationRotate90) << QSize(2, 4) << blue << red;
        QTest::newRow("left") << int(QImageIOHandler::TransformationRotate270) << QSize(2, 4) << green << yellow;
        QTest::newRow("left mirrored") << int(QImageIOHandler::TransformationFlipAndRotate90) << QSize(2, 4) << red
                                       << blue;
        QTest::newRow("right mirrored") << int(QImageIOHandler::TransformationMirrorAndRotate90) << QSize(2, 4)
                                        << yellow << green;
    }

    void orientation() {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        QFETCH(QRgb, topLeft);
        QFETCH(QRgb, topRight);
        const QImage upright = Utils::fixOrientation(cornerPhoto(), QImageIOHandler::Transformations(orientation));
        QCOMPARE(upright.size(), size);
        QCOMPARE(upright.pixel(0, 0), topLeft);
        QCOMPARE(upright.pixel(size.width() - 1, 0), topRight);
    }

    void uprightPhotoIsTheSameImage() {
        const QImage photo = cornerPhoto();
        // Copies of a QImage keep the cache key while they share their pixels, so equal keys mean
        // that nothing was converted or copied.
        QCOMPARE(Utils::fixOrientation(photo, QImageIOHandler::TransformationNone).cacheKey(), photo.cacheKey());
    }

    void shareOutcomes_data() {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("success") << int(SocialKit::ShareResult::Success) << "分享成功"
                                 << "" << QStringList{"确定"};
        QTest::newRow("failure") << int(SocialKit::ShareResult::Failure) << "分享失败"
                                 << "未安装客户端" << QStringList{"取消"};
    }

    void shareOutcomes() {
        QFETCH(int, result);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QStringList, buttons);
        // Must come before the share call, which uses up this outcome. Both rows pass the text,
        // but the success row expects an alert without it.
        SocialKit::shared()->setNextShareResult(SocialKit::ShareResult(result), "未安装客户端");
        Utils::sharePlatform("澄岚新兴动力股票", "我在Orbelune发现一只好基金", "http://127.0.0.1:8081/fund?id=1");

        const SocialKit::Share &share = SocialKit::shared()->lastShare();
        QCOMPARE(share.title, QString("澄岚新兴动力股票"));
        QCOMPARE(share.text, QString("我在Orbelune发现一只好基金"));
        QCOMPARE(share.url, QUrl("http://127.0.0.1:8081/fund?id=1"));
        QVERIFY(!share.image.isNull());

        // The alert may appear after the call has returned. The count also makes the calls to
        // first() below valid.
        WAIT_COMPARE(alerts().size(), 1);
        QCOMPARE(alerts().first()->title(), title);
        QCOMPARE(alerts().first()->message(), message);
        QCOMPARE(alerts().first()->buttonTitles(), buttons);
    }

    void cancelledShareShowsNothing() {
        SocialKit::shared()->setNextShareResult(SocialKit::ShareResult::Cancelled);
        Utils::sharePlatform("a", "b", "http://127.0.0.1:8081/");
        // Outcomes arrive in order: once the next share's alert is up, the cancelled one has been handled.
        SocialKit::shared()->setNextShareResult(SocialKit::ShareResult::Success);
        Utils::sharePlatform("a", "b", "http://127.0.0.1:8081/");
        WAIT_COMPARE(alerts().size(), 1);
        QCOMPARE(alerts().first()->title(), QString("分享成功"));
    }
};

ORBELUNE_TEST_MAIN(tst_Images)
#include "tst_images.moc"
