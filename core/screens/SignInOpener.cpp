/*
 * Creates the sign-up or sign-in screen through the screen registry, prepares it and puts it on
 * show. The screen that asked is called back through the dismiss handler, which must be set before
 * the new screen opens.
 */
#include "core/screens/SignInOpener.h"

#include "core/screens/FullScreenViewController.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/WeChatClient.h"

void SignInOpener::open(FullScreenViewController *screen, bool registering) {
    ViewController *signIn = ScreenRegistry::shared()->create(registering ? QStringLiteral("RegistCommitViewController")
                                                                          : QStringLiteral("LoginViewController"));
    signIn->setProperty("wxdelegate", QVariant::fromValue(WeChatClient::shared()->delegate()));
    if (auto *full = qobject_cast<FullScreenViewController *>(signIn)) {
        if (registering)
            full->setBuilder(QStringLiteral("regist"));
        // The handler may run after the asking screen is gone; the guarded pointer then reads null
        // and nothing is called.
        QPointer<FullScreenViewController> guard(screen);
        full->setDismissProcess([guard](int status) {
            // Only status 0 counts as success; another status, such as the 2 of a cancel, leaves
            // the asking screen as it was.
            if (status == 0 && guard)
                guard->loginSucessProcess();
        });
    }
    if (!registering) {
        screen->presentViewController(new NavigationController(signIn), true);
    } else if (NavigationController *nav = screen->navigationController()) {
        nav->pushViewController(signIn, true);
    } else {
        // With no navigation stack to push onto, the created screen is discarded and nothing
        // opens.
        signIn->deleteLater();
    }
}
