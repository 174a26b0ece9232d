#include "core/app/CoreScreens.h"

#include "core/screens/PlaceholderViewController.h"
#include "platform/ScreenRegistry.h"

void registerCoreScreens()
{
    Q_INIT_RESOURCE(core);
    ScreenRegistry::shared()->setPlaceholderFactory(
        [](const QString &className) { return new PlaceholderViewController(className); });
}
