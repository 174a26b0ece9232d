#include "core/screens/NetworkErrorView.h"

#include "platform/Button.h"
#include "platform/Fonts.h"

#include <QLabel>
#include <QVBoxLayout>

NetworkErrorView::NetworkErrorView(QWidget *parent)
    : QWidget(parent)
    , m_refreshNetworkBtn(new Button(QStringLiteral("重新加载"), this))
{
    // Opaque, so whatever the screen shows below (its no-data view, stale rows) stays hidden.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xf5f5f5));
    setPalette(pal);
    auto *label = new QLabel(QStringLiteral("网络不给力,请稍后再试"), this);
    label->setFont(Fonts::system(14));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #999999;"));
    m_refreshNetworkBtn->setFixedSize(120, 36);
    m_refreshNetworkBtn->setTitleColor(QColor(0x53a3ed));
    m_refreshNetworkBtn->setBorder(1, QColor(0x53a3ed));
    m_refreshNetworkBtn->setCornerRadius(4);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(label);
    layout->addWidget(m_refreshNetworkBtn, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(m_refreshNetworkBtn, &Button::clicked, this, &NetworkErrorView::refreshNetworkAction);
}

void NetworkErrorView::refreshNetworkAction()
{
    if (m_refreshPrecessBlock)
        m_refreshPrecessBlock();
}
