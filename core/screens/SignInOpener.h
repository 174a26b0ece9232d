#pragma once

class FullScreenViewController;

// Opens the sign-up or the sign-in that a tap on the invitation panel of a screen asked for; a sign-in that
// succeeds reports back to that screen (loginSucessProcess()).
class SignInOpener {
public:
    static void open(FullScreenViewController *screen, bool registering);
};
