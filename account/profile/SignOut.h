#pragma once

// Ends the session and leaves nothing of the user behind: the requests still in flight, the session and its
// archive, every key of the store that is the user's (StoreKeys: the caches, what web pages stored, the drafts, the
// search history…), the WeChat authorisation and the analytics sign-in; every screen alive lets go of what it showed
// of the user.
namespace SignOut {
void run();
// What every end of a session does, signing out or signing in as someone else: the requests still in flight are
// aborted and every key of the store that is the user's is emptied.
void forgetSession();
} // namespace SignOut
