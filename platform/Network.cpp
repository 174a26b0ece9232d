/*
 * Resolves the plugin in a static's initialiser, which runs once even when threads race; a wrong
 * interface also ends in qFatal.
 */
#include "platform/Network.h"

#include "platform/OwnPlugin.h"

#include <QObject>

Network *Network::shared() {
    static Network *const network = [] {
        auto *network = qobject_cast<Network *>(ownPlugin(QStringLiteral("orbelune_network")));
        if (!network)
            qFatal("The network plugin is missing from the program's plugins folder");
        return network;
    }();
    return network;
}
