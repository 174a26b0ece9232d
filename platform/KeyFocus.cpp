#include "platform/KeyFocus.h"

#include "platform/AppEvents.h"
#include "platform/Covering.h"
#include "platform/FocusLanding.h"
#include "platform/FocusMarks.h"
#include "platform/PanelFocus.h"
#include "platform/TapFocus.h"
#include "platform/Window.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

void KeyFocus::install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    AppEvents::watch(new PanelFocus, {QEvent::Show, QEvent::Hide});
    AppEvents::watch(new TapFocus, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
    // Whatever takes the focus on a covered screen (a click during a slide, a screen's own call) gives it up to
    // what is on top.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
        static bool moving = false;
        if (now)
            FocusLanding::focusMovedTo(now);
        auto *window = now ? qobject_cast<Window *>(now->window()) : nullptr;
        if (window && !Covering::isCovered(now))
            FocusMarks::mark(now);
        if (moving || !window || !Covering::isCovered(now))
            return;
        moving = true;
        FocusLanding::moveToTop(window);
        moving = false;
    });
    // The focus is never nowhere in an active window: a focused widget that went, or a window given back its
    // activation by another (the web engine's view shows as a window of its own for a moment), leaves it on what is
    // on top once the change has settled; a touch that let it go, on what the touch chose.
    const auto regain = [] {
        QTimer::singleShot(0, qApp, [] {
            auto *window = qobject_cast<Window *>(QApplication::activeWindow());
            if (!window || QApplication::focusWidget())
                return;
            TapFocus::regain(window);
        });
    };
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [regain](QWidget *, QWidget *now) {
        TapFocus::focusMovedTo(now);
        if (!now)
            regain();
    });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [regain](QWindow *now) {
        if (now)
            regain();
    });
}
