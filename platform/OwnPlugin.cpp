/*
 * Builds the path from the program's folder, not the working directory. The loader going out of
 * scope does not unload the plugin, so the instance returned stays usable.
 */
#include "platform/OwnPlugin.h"

#include "platform/PluginFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

QObject *ownPlugin(const QString &name) {
    const QString path =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(PluginFolder) + u'/' + name);
    QPluginLoader loader(path);
    QObject *plugin = loader.instance();
    if (!plugin)
        qWarning("%s not loaded: %s", qPrintable(path), qPrintable(loader.errorString()));
    return plugin;
}
