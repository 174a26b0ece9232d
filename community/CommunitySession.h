#pragma once

#include <QVariantMap>

class FullScreenViewController;
class ViewController;

// What the community's screens ask of the session before they act for the user.
class CommunitySession {
public:
    CommunitySession() = delete;

    // Signed in with both credentials: an action for the user sends nothing without them.
    static bool isSignedIn();
    // True when signed in; otherwise the screen shows the sign-in invitation panel.
    static bool requireSignIn(FullScreenViewController *screen);
    static bool isSelf(const QString &userId);
    static void hideBottomBar(ViewController *screen);
};
