// Start-up to the first frame of the shell; bench/startup compares it with bench_firstframe_bare.
#include "core/app/AppDelegate.h"
#include "core/app/CoreScreens.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {
// Quits once the watched window has painted.
class FirstFrame : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbelune"));
    QApplication::setOrganizationName(QStringLiteral("Orbelune"));
    Fonts::install();
    registerCoreScreens();
    AppDelegate delegate;
    FirstFrame watcher;
    delegate.didFinishLaunchingWithOptions({});
    delegate.window()->installEventFilter(&watcher);
    return app.exec();
}
