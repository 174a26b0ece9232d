#pragma once

class FullScreenViewController;
class PageBridge;

// A screen that shows pages of the site and answers their calls through the page bridge: the web container and
// the guaranteed fund's page. The bridge pushes and presents screens from it, shows its progress HUD and toasts,
// and runs the money gate from it.
class PageBridgeHost {
public:
    virtual ~PageBridgeHost() = default;

    virtual FullScreenViewController *bridgeScreen() = 0;
    // Loads the page again: after a sent comment, and after a sign-in a page asked for.
    virtual void reloadPage() = 0;
    // Whether that load is all the screen reloads on a change of the user's: a comment sent from the page then
    // reloads it once, when its editor reports back, and not again on the notice of the same comment.
    virtual bool reloadPageShowsChanges() const { return false; }
    // The host's own calls, added ahead of the shared ones; the first matching pattern acts.
    virtual void addOwnCalls(PageBridge &table) { (void)table; }
    // The buy road's risk questionnaire has closed, whatever its status.
    virtual void riskTestClosed() {}
};
