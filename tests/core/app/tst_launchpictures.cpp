/*
 * Lists the pictures stored under :/rendered, reads name, size and scale back from each file name,
 * and compares what Image::named returns with a fresh rendering by QSvgRenderer. The second test
 * asks for pictures by size or name alone and expects the same match at a scale of 2. Both rely on
 * svgDrawn for the expected image, and on the screens being registered before the first test runs.
 */
#include "app/AppScreens.h"
#include "platform/Image.h"
#include "tests/support/TestSetup.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

// The first screen's pictures, drawn at build time so start-up renders no SVG, must be exactly what their SVGs
// give at the size the screens ask for.
class tst_LaunchPictures : public QObject {
    Q_OBJECT

    static QImage svgDrawn(const QString &name, QSize asked, int ratio) {
        QSvgRenderer renderer(QStringLiteral(":/images/") + name + QStringLiteral(".svg"));
        // A missing or broken SVG gives a null image, which the caller's isNull check reports
        // under the picture's name.
        if (!renderer.isValid())
            return {};
        const QSize size = asked.isValid() ? asked : renderer.defaultSize();
        // Size is in logical units: 25x25 at ratio 2 makes 50x50 pixels. The ratio is set before
        // painting, so the renderer still draws into a 25x25 rectangle. A new QImage holds
        // uninitialised pixels, hence the fill.
        QImage drawn(size * ratio, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        return drawn;
    }

private Q_SLOTS:
    void initTestCase() { registerAppScreens(); }

    void eachIsItsSvgAtTheSizeAsked() {
        const QStringList drawn = QDir(QStringLiteral(":/rendered")).entryList();
        // With an empty folder the loop below would pass without checking anything, so one known
        // file must be there.
        QVERIFY(drawn.contains(QStringLiteral("首页选中_25x25@2x.argb")));
        static const QRegularExpression pattern(QStringLiteral(R"(^(.+?)(?:_(\d+)x(\d+))?@(\d+)x\.argb$)"));
        for (const QString &file : drawn) {
            const QRegularExpressionMatch match = pattern.match(file);
            QVERIFY2(match.hasMatch(), qPrintable(file));
            const QString name = match.captured(1);
            const QSize asked =
                match.captured(2).isEmpty() ? QSize() : QSize(match.captured(2).toInt(), match.captured(3).toInt());
            const int ratio = match.captured(4).toInt();
            const QImage expected = svgDrawn(name, asked, ratio);
            QVERIFY2(!expected.isNull(), qPrintable(name));
            const QPixmap picture = Image::named(name, asked, ratio);
            QCOMPARE(picture.devicePixelRatio(), qreal(ratio));
            // QImage equality needs equal formats, so the picture is converted to the one svgDrawn
            // paints in.
            QVERIFY2(picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == expected,
                     qPrintable(file));
        }
    }

    // A picture asked for at a size it was not drawn at is drawn from its SVG when asked, alike.
    void otherSizesComeFromTheSvg() {
        const QPixmap picture = Image::named(QStringLiteral("首页"), QSize(30, 30));
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QVERIFY(picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                svgDrawn(QStringLiteral("首页"), QSize(30, 30), 2));
        const QPixmap ownSize = Image::named(QStringLiteral("no_data"));
        QVERIFY(ownSize.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                svgDrawn(QStringLiteral("no_data"), QSize(), 2));
    }
};

ORBELUNE_TEST_MAIN(tst_LaunchPictures)
#include "tst_launchpictures.moc"
