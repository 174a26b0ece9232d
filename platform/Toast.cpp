#include "platform/Toast.h"

#include "platform/Accessibility.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/ProgressHUD.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int MaxTextWidth = 260;
constexpr int PaddingX = 16;
constexpr int PaddingY = 10;
constexpr int BoxGap = 12;

QList<QPointer<Toast>> &live() {
    static QList<QPointer<Toast>> toasts;
    return toasts;
}

QStringList &shown() {
    static QStringList texts;
    return texts;
}

} // namespace

Toast::Toast(QWidget *host, const QString &text)
    : QWidget(host->window())
    , m_text(text) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A notification named by its text: a screen reader says it as it shows.
    setAccessibleName(Accessibility::spoken(text));
    setFont(Fonts::system(14));
    const QRect textRect = fontMetrics().boundingRect(QRect(0, 0, MaxTextWidth, 1000), Qt::TextWordWrap, text);
    resize(textRect.width() + 2 * PaddingX, textRect.height() + 2 * PaddingY);
    // Laid over the window, over the middle of its host: it lasts its time though the host closes under it.
    const QPoint hostAt = host->mapTo(window(), QPoint(0, 0));
    move(hostAt.x() + (host->width() - width()) / 2, hostAt.y() + (host->height() - height()) / 2);
    // Both sit in the middle; the text goes under a spinner's box rather than being hidden by it.
    for (ProgressHUD *hud : host->findChildren<ProgressHUD *>(Qt::FindDirectChildrenOnly)) {
        const QRect box = hud->boxGeometry().translated(hostAt);
        if (hud->isShowing() && box.intersects(geometry()))
            move(x(), box.bottom() + BoxGap);
    }
}

Toast *Toast::show(QWidget *host, const QString &text, int msec, std::function<void()> completion) {
    auto *toast = new Toast(host, text);
    toast->QWidget::show();
    toast->raise();
    live().removeAll(nullptr);
    live().append(toast);
    shown().append(text);
    if (shown().size() > HistoryLength)
        shown().removeFirst();
    // What follows the toast belongs to its host, and goes with it.
    const QPointer<QWidget> owner(host);
    Clock::shared()->singleShot(msec, toast, [toast, owner, completion] {
        toast->deleteLater();
        if (completion && owner)
            completion();
    });
    return toast;
}

QStringList Toast::visibleTexts() {
    QStringList texts;
    for (const auto &toast : live()) {
        if (toast && toast->isVisible())
            texts.append(toast->text());
    }
    return texts;
}

QStringList Toast::history() {
    return shown();
}

void Toast::clearHistory() {
    shown().clear();
}

void Toast::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(rect(), 6, 6);
    painter.fillPath(path, QColor(0, 0, 0, 200));
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(PaddingX, PaddingY, -PaddingX, -PaddingY), Qt::AlignCenter | Qt::TextWordWrap,
                     m_text);
}
