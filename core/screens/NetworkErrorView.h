#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class Button;
class Label;
class NetTask;

// A "try again" view for a screen whose request failed: what went wrong, and a button (or a tap anywhere on it)
// that runs refreshPrecessBlock.
class NetworkErrorView : public QWidget {
    Q_OBJECT
public:
    explicit NetworkErrorView(QWidget *parent = nullptr);

    // What a failed request's view says: the server's own words when it refused, else that the network failed.
    static QString messageFor(const NetTask &task);

    Button *refreshNetworkBtn() const { return m_refreshNetworkBtn; }
    void setRefreshPrecessBlock(std::function<void()> block) { m_refreshPrecessBlock = std::move(block); }
    void refreshNetworkAction();
    QString message() const;
    void setMessage(const QString &text);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Label *m_messageLabel;
    Button *m_refreshNetworkBtn;
    std::function<void()> m_refreshPrecessBlock;
};
