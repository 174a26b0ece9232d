#pragma once

#include <QObject>
#include <QUrl>

// Receives the URLs other apps open Orbelune with. Only WeChat's callbacks ("wx…://") are its own.
class WeChatClient : public QObject
{
    Q_OBJECT
public:
    static WeChatClient *shared();

    bool handleOpenUrl(const QUrl &url, QObject *delegate);

Q_SIGNALS:
    void urlHandled(const QUrl &url);
};
