/*
 * Answers the screens' questions about the signed-in user from the shared MobileSession and User
 * objects, read afresh on each call.
 */
#include "community/CommunitySession.h"

#include "core/app/ZOVTabBarViewController.h"
#include "core/screens/FullScreenViewController.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"

bool CommunitySession::isSignedIn() {
    const User *user = User::shareInstance();
    return MobileSession::shareInstance()->isLogin() && !user->userId.isEmpty() && !user->userAuthStr.isEmpty();
}

bool CommunitySession::requireSignIn(FullScreenViewController *screen) {
    if (isSignedIn())
        return true;
    screen->showJoinInduceView();
    return false;
}

bool CommunitySession::isSelf(const QString &userId) {
    // The empty check keeps a missing id from matching a user whose own id is still empty.
    return !userId.isEmpty() && userId == User::shareInstance()->userId;
}

void CommunitySession::hideBottomBar(ViewController *screen) {
    // The cast gives null for another kind of tab bar controller, and nothing happens.
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(screen->tabBarController()))
        shell->hidesMyBottomBar();
}
