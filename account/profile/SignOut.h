#pragma once

// Ends the session and leaves nothing of the user behind: the session and its archive, the HTTP and picture
// caches, what web pages stored, the WeChat authorisation, the feedback draft and the analytics sign-in.
namespace SignOut {
void run();
}
