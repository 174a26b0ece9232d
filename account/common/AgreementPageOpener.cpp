/*
 * Creates a web screen, sets its mode and address, and only then pushes it, animated, onto the
 * given navigation stack.
 */
#include "account/common/AgreementPageOpener.h"

#include "core/web/WebViewController.h"
#include "platform/NavigationController.h"

void AgreementPageOpener::open(NavigationController *nav, const QString &address) {
    if (!nav)
        return;
    auto *web = new WebViewController;
    web->setBuilder(QStringLiteral("proct"));
    web->setReqUrlStr(address);
    nav->pushViewController(web, true);
}
