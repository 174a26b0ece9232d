#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class Button;
class Label;
class NetTask;

// A "try again" view for a screen whose request failed: what went wrong in the user's words, and a button (or a tap
// anywhere on it) that runs refreshPrecessBlock. The server that did not answer is kept for the log, not shown.
class NetworkErrorView : public QWidget {
    Q_OBJECT
public:
    explicit NetworkErrorView(QWidget *parent = nullptr);

    // What a failed request's view says: the server's own words when it refused, else that the network failed.
    static QString messageFor(const NetTask &task);
    // The server a failed request found no answer at (scheme, host and port); empty when the server refused it.
    static QString serverFor(const NetTask &task);

    Button *refreshNetworkBtn() const { return m_refreshNetworkBtn; }
    void setRefreshPrecessBlock(std::function<void()> block) { m_refreshPrecessBlock = std::move(block); }
    void refreshNetworkAction();
    QString message() const;
    // Also forgets the server named before.
    void setMessage(const QString &text);
    QString server() const { return m_server; }
    // Logged under "orbelune.net" (QT_LOGGING_RULES="orbelune.net.info=true").
    void setServer(const QString &address);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Label *m_messageLabel;
    QString m_server;
    Button *m_refreshNetworkBtn;
    std::function<void()> m_refreshPrecessBlock;
};
