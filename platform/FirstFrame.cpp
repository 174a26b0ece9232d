#include "platform/FirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Waits for a window to be shown, then exposed. Its first frame is painted while the expose event is handled, so
// work queued from there runs once the frame is out.
class ExposeWatcher : public QObject {
public:
    ExposeWatcher(QWidget *window, QObject *context, std::function<void()> work)
        : QObject(context)
        , m_work(std::move(work)) {
        if (QWindow *handle = window->windowHandle())
            handle->installEventFilter(this);
        else
            window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            // The window's handle exists once it is shown.
            if (QWindow *handle = static_cast<QWidget *>(watched)->windowHandle()) {
                watched->removeEventFilter(this);
                handle->installEventFilter(this);
            }
        } else if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed() && m_work) {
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
    QWidget *window = widget->window();
    const QWindow *handle = window->windowHandle();
    if (handle && handle->isExposed()) {
        work();
        return;
    }
    new ExposeWatcher(window, context, std::move(work));
}
