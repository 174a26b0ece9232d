#pragma once

// Ends the session and leaves nothing of the user behind: the requests still in flight, the session and its
// archive, the HTTP and picture caches, what web pages stored, the WeChat authorisation, the feedback draft, the
// search history and the analytics sign-in; every screen alive lets go of what it showed of the user.
namespace SignOut {
void run();
// What every end of a session does, signing out or signing in as someone else: the requests still in flight are
// aborted and the caches, the web pages' storage, the feed draft and the search history are emptied.
void forgetSession();
} // namespace SignOut
