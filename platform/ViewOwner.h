#pragma once

class QObject;
class QWidget;

// A view that a screen makes but shows on a host living longer than the screen (the navigation bar, the window's
// overlays, the keyboard's accessory place), or on no host for a while, belongs to the screen all the same.
class ViewOwner {
public:
    // `view` goes when `owner` goes, wherever it is shown then; it may still go before.
    static void tie(QWidget *view, QObject *owner);
};
