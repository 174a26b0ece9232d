#include "platform/FirstFrame.h"

#include "platform/AppEvents.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Waits for a window to be exposed, watching through the application since the window's handle is made only when it
// is shown. Its first frame is painted while the expose event is handled, so work queued from there runs once the
// frame is out. An application that quits before then, such as one that ends right after its first frame, drops the
// work rather than starting it on its way out.
class ExposeWatcher : public QObject {
public:
    ExposeWatcher(QWidget *window, QObject *context, std::function<void()> work)
        : QObject(context)
        , m_window(window)
        , m_work(std::move(work)) {
        AppEvents::watch(this, {QEvent::Quit, QEvent::Expose});
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
            m_work = {};
            deleteLater();
        } else if (event->type() == QEvent::Expose && m_work && m_window && watched == m_window->windowHandle() &&
                   m_window->windowHandle()->isExposed()) {
            QTimer::singleShot(0, this, [this] {
                deleteLater();
                if (const std::function<void()> work = std::exchange(m_work, {}))
                    work();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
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
