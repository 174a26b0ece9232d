#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

// Receives the URLs other apps open Orbelune with. Only WeChat's callbacks ("wx…://") are its own.
class WeChatClient : public QObject {
    Q_OBJECT
public:
    static WeChatClient *shared();

    bool handleOpenUrl(const QUrl &url, QObject *delegate);

    // The object that answers WeChat's callbacks (the application delegate); sign-in screens are handed it.
    QObject *delegate() const { return m_delegate; }
    void setDelegate(QObject *delegate) { m_delegate = delegate; }

Q_SIGNALS:
    void urlHandled(const QUrl &url);

private:
    QPointer<QObject> m_delegate;
};
