#pragma once

#include <QVariant>
#include <QVariantMap>

class FullScreenViewController;

// Opens the user page ("AttentionUserViewController") with a user reference made of `fields` ("user_id",
// "nickname", ...).
class UserPageOpener {
public:
    static const QString ScreenName;

    UserPageOpener() = delete;

    static void push(FullScreenViewController *from, const QVariantMap &fields);
    // The same with a user reference already made.
    static void pushReference(FullScreenViewController *from, const QVariant &reference);
    // The lowest user page already on the stack is given the user and popped back to; only a stack without one
    // gets a new page.
    static void showOnStack(FullScreenViewController *from, const QVariantMap &fields);
};
