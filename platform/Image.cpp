#include "platform/Image.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageIOPlugin>
#include <QPixmapCache>
#include <QPluginLoader>
#include <QResource>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

QString baseName(const QString &name) {
    QString base = name;
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("png") || suffix == QLatin1String("svg") || suffix == QLatin1String("jpg"))
        base.chop(suffix.size() + 1);
    return base;
}

QString resourcePath(const QString &name) {
    const QString base = baseName(name);
    for (const char *extension : {".svg", ".png", ".jpg"}) {
        const QString path = QStringLiteral(":/images/") + base + QLatin1String(extension);
        if (QFile::exists(path))
            return path;
    }
    return {};
}

// The first screen's pictures are drawn at build time (app/CMakeLists.txt) as their width and height followed by
// premultiplied ARGB32 pixels, stored uncompressed: start-up neither renders an SVG nor loads an image decoder.
QPixmap drawnAtBuildTime(const QString &name, QSize size, qreal devicePixelRatio) {
    QString path = QStringLiteral(":/rendered/") + baseName(name);
    if (size.isValid())
        path += u'_' + QString::number(size.width()) + u'x' + QString::number(size.height());
    path += u'@' + QString::number(devicePixelRatio) + QStringLiteral("x.argb");
    const QResource resource(path);
    const QByteArray data = resource.uncompressedData();
    quint32 dimensions[2];
    if (data.size() < qsizetype(sizeof dimensions))
        return {};
    std::memcpy(dimensions, data.constData(), sizeof dimensions);
    if (data.size() != qsizetype(sizeof dimensions) + qsizetype(dimensions[0]) * dimensions[1] * 4)
        return {};
    const QImage pixels(reinterpret_cast<const uchar *>(data.constData()) + sizeof dimensions, int(dimensions[0]),
                        int(dimensions[1]), int(dimensions[0]) * 4, QImage::Format_ARGB32_Premultiplied);
    QPixmap pixmap = QPixmap::fromImage(pixels);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QStringList &unresolved() {
    static QStringList names;
    return names;
}

// SVGs are drawn by Qt's SVG image plugin, loaded the first time one is drawn rather than with the program: the
// first screen's pictures were drawn at build time. The plugin is loaded by name, sparing the scan of every image
// plugin that reading through QImageReader starts with.
QPixmap drawSvg(const QString &path, QSize size, qreal devicePixelRatio) {
    static QPluginLoader loader(QStringLiteral("imageformats/qsvg"));
    auto *plugin = qobject_cast<QImageIOPlugin *>(loader.instance());
    QFile file(path);
    if (!plugin || !file.open(QIODevice::ReadOnly))
        return {};
    const std::unique_ptr<QImageIOHandler> handler(plugin->create(&file, "svg"));
    const QSize target = size.isValid() ? size : handler->option(QImageIOHandler::Size).toSize();
    handler->setOption(QImageIOHandler::ScaledSize, (QSizeF(target) * devicePixelRatio).toSize());
    QImage image;
    if (!handler->read(&image))
        return {};
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(image));
}

QPixmap draw(const QString &name, QSize size, qreal devicePixelRatio) {
    const QString path = resourcePath(name);
    if (path.isEmpty()) {
        if (!name.isEmpty() && !unresolved().contains(name))
            unresolved().append(name);
        return {};
    }
    if (!path.endsWith(QLatin1String(".svg"))) {
        QPixmap pixmap(path);
        return size.isValid() ? pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation) : pixmap;
    }
    const QPixmap drawn = drawnAtBuildTime(name, size, devicePixelRatio);
    if (!drawn.isNull())
        return drawn;
    return drawSvg(path, size, devicePixelRatio);
}

} // namespace

QPixmap Image::named(const QString &name, QSize size, qreal devicePixelRatio) {
    // Screens ask for the same pictures row after row and each time they open: each is drawn once.
    const QString key = QStringLiteral("Image:") + name + u':' + QString::number(size.width()) + u'x' +
                        QString::number(size.height()) + u'@' + QString::number(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = draw(name, size, devicePixelRatio);
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

qreal Image::density() {
    return std::max(2.0, qGuiApp->devicePixelRatio());
}

bool Image::exists(const QString &name) {
    return !resourcePath(name).isEmpty();
}

QStringList Image::unresolvedNames() {
    return unresolved();
}

void Image::clearUnresolvedNames() {
    unresolved().clear();
}
