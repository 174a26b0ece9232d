#include "platform/Image.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QString resourcePath(const QString &name)
{
    QString base = name;
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("png") || suffix == QLatin1String("svg") || suffix == QLatin1String("jpg"))
        base.chop(suffix.size() + 1);
    for (const char *extension : {".svg", ".png", ".jpg"}) {
        const QString path = QStringLiteral(":/images/") + base + QLatin1String(extension);
        if (QFile::exists(path))
            return path;
    }
    return {};
}

QStringList &unresolved() {
    static QStringList names;
    return names;
}

} // namespace

QPixmap Image::named(const QString &name, QSize size, qreal devicePixelRatio)
{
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
    QSvgRenderer renderer(path);
    const QSize target = size.isValid() ? size : renderer.defaultSize();
    QPixmap pixmap((QSizeF(target) * devicePixelRatio).toSize());
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
    return pixmap;
}

bool Image::exists(const QString &name)
{
    return !resourcePath(name).isEmpty();
}

QStringList Image::unresolvedNames() {
    return unresolved();
}

void Image::clearUnresolvedNames() {
    unresolved().clear();
}
