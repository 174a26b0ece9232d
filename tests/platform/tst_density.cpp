#include "app/AppScreens.h"
#include "core/app/TabItemView.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/TestSetup.h"

#include <QPainter>
#include <QSvgRenderer>

// The whole test runs as on a screen of density 3: Qt reads the factor once, as the application starts.
[[maybe_unused]] static const bool denseScreen = qputenv("QT_SCALE_FACTOR", "3");

namespace {

constexpr qreal Density = 3;

QImage premultiplied(const QImage &image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The widget as the screen shows it, over nothing: a grab would lay the window's background under it.
QImage shown(QWidget *widget) {
    QImage image(widget->size() * Density, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(Density);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Neighbouring pixels whose opacity differs by at least half: the steps of an edge drawn at the pixels' own size,
// which an enlarged picture spreads over several smaller ones.
int sharpSteps(const QImage &image) {
    int steps = 0;
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            steps += std::abs(alpha - qAlpha(image.pixel(x + 1, y))) >= 128;
            steps += std::abs(alpha - qAlpha(image.pixel(x, y + 1))) >= 128;
        }
    }
    return steps;
}

} // namespace

class tst_Density : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        registerAppScreens();
        QCOMPARE(qApp->devicePixelRatio(), Density);
    }

    // A tab's icon, as the first screen shows it, is its SVG drawn for the screen's 3 pixels a point: not the
    // picture of another density enlarged, which has fewer sharp edges.
    void iconsAreDrawnAtTheScreensDensity() {
        const QString name = QStringLiteral("首页选中");
        QCOMPARE(Image::named(name, QSize(25, 25)).devicePixelRatio(), Density);

        TabItemView item;
        item.setImageNames(name, name);
        item.resize(75, 49);
        const QImage tab = shown(&item);
        // The label centres the icon.
        const QRect label = item.imageView()->geometry();
        const QImage shownIcon = tab.copy(
            QRect(QPoint(label.x() + (label.width() - 25) / 2, label.y() + (label.height() - 25) / 2) * Density,
                  QSize(75, 75)));

        QSvgRenderer svg(QStringLiteral(":/images/") + name + QStringLiteral(".svg"));
        QImage drawn(QSize(75, 75), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter, QRectF(drawn.rect()));
        painter.end();
        QVERIFY(shownIcon == drawn);

        const QImage enlarged = premultiplied(Image::named(name, QSize(25, 25), 1).toImage())
                                    .scaled(shownIcon.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        renderToPng(&item, QStringLiteral("density_tab_icon@3x"));
        enlarged.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/screenshots/density_tab_icon@1x_enlarged.png"));
        QVERIFY2(sharpSteps(shownIcon) > 2 * sharpSteps(enlarged),
                 qPrintable(QStringLiteral("%1 sharp steps at 3x, %2 enlarged from 1x")
                                .arg(sharpSteps(shownIcon))
                                .arg(sharpSteps(enlarged))));
    }

    // A round avatar's edge takes part of the picture in its edge pixels (not a cut of whole pixels), and the
    // picture inside lies where it would lie unclipped.
    void roundAvatarsHaveAntialiasedEdges() {
        // Four quarters of four colours, at the density pictures are drawn at.
        QPixmap picture(120, 120);
        picture.fill(Qt::red);
        {
            QPainter painter(&picture);
            painter.fillRect(60, 0, 60, 60, Qt::green);
            painter.fillRect(0, 60, 60, 60, Qt::blue);
            painter.fillRect(60, 60, 60, 60, Qt::yellow);
        }
        picture.setDevicePixelRatio(Density);

        ImageView avatar;
        avatar.resize(40, 40);
        avatar.setCornerRadius(20);
        avatar.setImage(picture);
        const QImage image = shown(&avatar);
        QCOMPARE(image.size(), QSize(120, 120));
        renderToPng(&avatar, QStringLiteral("density_avatar@3x"));

        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(119, 119)), 0);
        QCOMPARE(image.pixelColor(35, 35), QColor(Qt::red));
        QCOMPARE(image.pixelColor(85, 35), QColor(Qt::green));
        QCOMPARE(image.pixelColor(35, 85), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(85, 85), QColor(Qt::yellow));

        // Along the circle (a circumference of about 377 pixels) most rows and columns cross an edge pixel that is
        // only partly covered.
        int partial = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                partial += alpha > 0 && alpha < 255;
            }
        }
        QVERIFY2(partial > 200, qPrintable(QString::number(partial)));
    }
};

ORBELUNE_TEST_MAIN(tst_Density)
#include "tst_density.moc"
