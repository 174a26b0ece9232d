#include "platform/FirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Waits for a window to be exposed. Its first frame is painted while the expose event is handled, so work queued
// from here runs once the frame is out.
class ExposeWatcher : public QObject {
public:
    ExposeWatcher(QWindow *window, QObject *context, std::function<void()> work)
        : QObject(context)
        , m_work(std::move(work)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed() && m_work) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, parent(), std::exchange(m_work, {}));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

void FirstFrame::after(QWidget *widget, QObject *context, std::function<void()> work) {
    QWindow *handle = widget->window()->windowHandle();
    if (!widget->window()->isVisible() || !handle || handle->isExposed()) {
        work();
        return;
    }
    new ExposeWatcher(handle, context, std::move(work));
}
