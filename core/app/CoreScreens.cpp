/*
 * Gives the screen registry its placeholder factory and the web screen, after loading the core's
 * resources.
 */
#include "core/app/CoreScreens.h"

#include "core/screens/PlaceholderViewController.h"
#include "core/web/WebViewController.h"
#include "platform/ScreenRegistry.h"

void registerCoreScreens() {
    // Resources linked in from a static library do not register themselves, so they are registered
    // by hand.
    Q_INIT_RESOURCE(core);
    ScreenRegistry::shared()->setPlaceholderFactory(
        [](const QString &className) { return new PlaceholderViewController(className); });
    ScreenRegistry::shared()->registerScreen<WebViewController>(QStringLiteral("WebViewController"));
}
