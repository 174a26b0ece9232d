/*
 * Covers a screen with a failure message and offers a retry by button or by a tap on the view.
 * messageFor() and serverFor() sort a failed task by one shared test, refused(), so the words
 * shown and the server logged agree. The view does no loading itself: both ways of retrying run
 * the block its owner set.
 */
#include "core/screens/NetworkErrorView.h"

#include "core/net/Config.h"
#include "core/net/NetTask.h"
#include "core/screens/FullScreenViewController.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QVBoxLayout>

NetworkErrorView::NetworkErrorView(QWidget *parent)
    : QWidget(parent)
    , m_messageLabel(new Label(FullScreenViewController::OfflineMessage, this))
    , m_refreshNetworkBtn(new Button(QStringLiteral("重新加载"), this)) {
    // Opaque, so whatever the screen shows below (its no-data view, stale rows) stays hidden.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xf5f5f5));
    setPalette(pal);
    m_messageLabel->setFont(Fonts::system(14));
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->setWordWrap(true);
    // The text can come from a server, so it is shown literally and not read as rich text.
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setTextColor(QColor(0x999999));
    m_refreshNetworkBtn->setFixedSize(120, 36);
    m_refreshNetworkBtn->setTitleColor(QColor(0x53a3ed));
    m_refreshNetworkBtn->setBorder(1, QColor(0x53a3ed));
    m_refreshNetworkBtn->setCornerRadius(4);
    auto *layout = new QVBoxLayout(this);
    // This stretch and the one after the button share the spare height, which centres the two
    // vertically.
    layout->addStretch();
    layout->setContentsMargins(30, 0, 30, 0);
    layout->setSpacing(16);
    layout->addWidget(m_messageLabel);
    layout->addWidget(m_refreshNetworkBtn, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(m_refreshNetworkBtn, &Button::clicked, this, &NetworkErrorView::refreshNetworkAction);
    // A screen reader that finds the view, which a tap anywhere retries, hears what went wrong.
    setAccessibleName(m_messageLabel->text());
}

namespace {
Q_LOGGING_CATEGORY(lcNet, "orbelune.net", QtWarningMsg)

bool refused(const NetTask &task) {
    // All three must hold: a server that answered without a message counts as not refused, so the
    // view shows the offline words and its address is logged.
    return task.isNetWorkReachable && !task.isUnanswered() && !task.message.isEmpty();
}
} // namespace

QString NetworkErrorView::messageFor(const NetTask &task) {
    return refused(task) ? task.message : FullScreenViewController::OfflineMessage;
}

QString NetworkErrorView::serverFor(const NetTask &task) {
    return refused(task) ? QString() : Config::shareInstance()->apiAddress();
}

void NetworkErrorView::refreshNetworkAction() {
    // Without a block a tap does nothing. LoadRetry sets its retry() here, which ignores taps
    // while retried requests are still out.
    if (m_refreshPrecessBlock)
        m_refreshPrecessBlock();
}

QString NetworkErrorView::message() const {
    return m_messageLabel->text();
}

void NetworkErrorView::setMessage(const QString &text) {
    m_messageLabel->setText(text);
    setAccessibleName(text);
    // Since this clears the server, setServer() has to come after setMessage(), as in
    // LoadRetry::showFailure().
    setServer(QString());
}

void NetworkErrorView::setServer(const QString &address) {
    m_server = address;
    // The category starts at warnings, so this info line appears only when logging rules enable
    // it.
    if (!address.isEmpty())
        qCInfo(lcNet, "No answer from %s", qPrintable(address));
}

void NetworkErrorView::mouseReleaseEvent(QMouseEvent *event) {
    QWidget::mouseReleaseEvent(event);
    // A press dragged off the view and released outside doesn't retry.
    if (rect().contains(event->position().toPoint()))
        refreshNetworkAction();
}
