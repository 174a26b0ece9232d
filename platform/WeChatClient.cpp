/*
 * Turns URLs it accepts into a signal, refusing others.
 */
#include "platform/WeChatClient.h"

WeChatClient *WeChatClient::shared() {
    static WeChatClient client;
    return &client;
}

bool WeChatClient::handleOpenUrl(const QUrl &url, QObject *) {
    if (!url.scheme().startsWith(QLatin1String("wx")))
        return false;
    Q_EMIT urlHandled(url);
    return true;
}
