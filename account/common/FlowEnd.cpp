/*
 * Decides how a finished flow of screens closes and when its result is reported. leave asks
 * openerIndex for a confirmed place in the stack and otherwise falls back to dismissing or to
 * going one screen back.
 */
#include "account/common/FlowEnd.h"

#include "core/screens/FullScreenViewController.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

#include <memory>

namespace FlowEnd {

Process once(Process process) {
    // Copies of the returned block share this one pointer, so a call through one copy spends them
    // all.
    auto pending = std::make_shared<Process>(std::move(process));
    return [pending](int status) {
        // Emptied before running, so a block that calls back into itself finds nothing left to
        // run.
        Process run = std::move(*pending);
        *pending = nullptr;
        if (run)
            run(status);
    };
}

namespace {

bool isScreenOf(ViewController *screen, const QString &className) {
    return screen && (ScreenRegistry::screenName(screen) == className ||
                      QString::fromLatin1(screen->metaObject()->className()) == className);
}

} // namespace

int openerIndex(FullScreenViewController *screen, const QString &entryClass) {
    NavigationController *nav = screen->navigationController();
    const QVariant step = screen->passDic().value(QStringLiteral("step"));
    bool ok = false;
    int index = step.toString().toInt(&ok);
    if (!nav || !ok)
        return -1;
    const QList<ViewController *> stack = nav->viewControllers();
    // With the stack opener, first, current, step 1 names the first screen and becomes 0; step 0
    // already names the opener and stays.
    if (index >= 0 && index < stack.size() && isScreenOf(stack.at(index), entryClass))
        --index;
    const int own = int(stack.indexOf(screen));
    // The opener must lie below this screen; a screen not on the stack has own = -1, so nothing
    // qualifies.
    return index >= 0 && index < own ? index : -1;
}

void leave(FullScreenViewController *screen, const QString &entryClass, int status, const Process &process) {
    const Process report = process ? process : Process([](int) {});
    NavigationController *nav = screen->navigationController();
    const int opener = openerIndex(screen, entryClass);
    if (nav && opener >= 0) {
        nav->popToViewController(nav->viewControllers().at(opener), true);
        report(status);
    } else if (screen->presentingViewController()) {
        // The report is handed over as the dismissal's callback, while the other branches report
        // right after popping.
        screen->dismissViewController(true, [report, status] { report(status); });
    } else {
        if (nav && nav->viewControllers().size() > 1)
            nav->popViewController(true);
        report(status);
    }
}

} // namespace FlowEnd
