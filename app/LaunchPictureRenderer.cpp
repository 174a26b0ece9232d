// Draws the SVG pictures the first screen shows at build time, exactly as Image::named draws them, so start-up
// neither renders an SVG nor loads an image decoder. Each is written as its width and height (32-bit, this
// machine's byte order) followed by its premultiplied ARGB32 pixels, which Image::named uses as they are stored;
// a name ending in .png is written as a PNG file instead (the application icon's sizes). Arguments: the output
// folder, then "svg-file width height ratio name" groups; a width and height of 0 keep the picture's own size.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 2 || (args.size() - 2) % 5 != 0) {
        std::fprintf(stderr, "usage: %s out-folder [svg width height ratio name]...\n", argv[0]);
        return 2;
    }
    for (qsizetype i = 2; i < args.size(); i += 5) {
        QSvgRenderer renderer(args.at(i));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(i)));
            return 1;
        }
        const QSize asked(args.at(i + 1).toInt(), args.at(i + 2).toInt());
        const QSize target = asked.isEmpty() ? renderer.defaultSize() : asked;
        const qreal ratio = args.at(i + 3).toDouble();
        QImage picture((QSizeF(target) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
        painter.end();
        const QString name = args.at(1) + u'/' + args.at(i + 4);
        if (name.endsWith(QLatin1String(".png"))) {
            if (!picture.save(name)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                return 1;
            }
            continue;
        }
        const quint32 size[] = {quint32(picture.width()), quint32(picture.height())};
        QFile out(name);
        if (!out.open(QIODevice::WriteOnly) || out.write(reinterpret_cast<const char *>(size), sizeof size) < 0 ||
            out.write(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
    }
    return 0;
}
