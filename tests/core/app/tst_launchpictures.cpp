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

private Q_SLOTS:
    void initTestCase() { registerAppScreens(); }

    void eachIsItsSvgAtTheSizeAsked() {
        const QStringList drawn = QDir(QStringLiteral(":/rendered")).entryList();
        QVERIFY(drawn.contains(QStringLiteral("首页选中_25x25@2x.argb")));
        static const QRegularExpression pattern(QStringLiteral(R"(^(.+?)(?:_(\d+)x(\d+))?@(\d+)x\.argb$)"));
        for (const QString &file : drawn) {
            const QRegularExpressionMatch match = pattern.match(file);
            QVERIFY2(match.hasMatch(), qPrintable(file));
            const QString name = match.captured(1);
            const QSize asked =
                match.captured(2).isEmpty() ? QSize() : QSize(match.captured(2).toInt(), match.captured(3).toInt());
            QSvgRenderer renderer(QStringLiteral(":/images/") + name + QStringLiteral(".svg"));
            QVERIFY2(renderer.isValid(), qPrintable(name));
            const QSize size = asked.isValid() ? asked : renderer.defaultSize();
            const int ratio = match.captured(4).toInt();
            QImage expected(size * ratio, QImage::Format_ARGB32_Premultiplied);
            expected.setDevicePixelRatio(ratio);
            expected.fill(Qt::transparent);
            QPainter painter(&expected);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
            painter.end();

            const QPixmap picture = Image::named(name, asked, ratio);
            QCOMPARE(picture.devicePixelRatio(), qreal(ratio));
            QVERIFY2(picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == expected,
                     qPrintable(file));
        }
    }

    // A picture asked for at a size it was not drawn at is still drawn from its SVG.
    void otherSizesComeFromTheSvg() {
        const QPixmap picture = Image::named(QStringLiteral("首页"), QSize(30, 30));
        QCOMPARE(picture.size(), QSize(60, 60));
        QCOMPARE(picture.devicePixelRatio(), 2.0);
    }
};

ORBELUNE_TEST_MAIN(tst_LaunchPictures)
#include "tst_launchpictures.moc"
