#include "platform/OwnPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

QObject *ownPlugin(const QString &name) {
    QPluginLoader loader(
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../plugins/") + name));
    QObject *plugin = loader.instance();
    if (!plugin)
        qWarning("%s not loaded: %s", qPrintable(name), qPrintable(loader.errorString()));
    return plugin;
}
