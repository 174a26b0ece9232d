#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class Button;

// A "try again" view for a screen whose request failed; its button runs refreshPrecessBlock.
class NetworkErrorView : public QWidget
{
    Q_OBJECT
public:
    explicit NetworkErrorView(QWidget *parent = nullptr);

    Button *refreshNetworkBtn() const { return m_refreshNetworkBtn; }
    void setRefreshPrecessBlock(std::function<void()> block) { m_refreshPrecessBlock = std::move(block); }
    void refreshNetworkAction();

private:
    Button *m_refreshNetworkBtn;
    std::function<void()> m_refreshPrecessBlock;
};
