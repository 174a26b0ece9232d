#pragma once

// Ends the session and leaves nothing of the user behind: the requests still in flight, the session and its
// archive, the HTTP and picture caches, what web pages stored, the WeChat authorisation, the feedback draft and the
// analytics sign-in.
namespace SignOut {
void run();
// What every end of a session does, signing out or signing in as someone else: the requests still in flight are
// aborted and the caches, the web pages' storage and the feed draft are emptied.
void forgetSession();
} // namespace SignOut
