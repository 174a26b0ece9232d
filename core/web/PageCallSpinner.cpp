/*
 * Shows and hides the screen's progress HUD, using a generation counter to tell whether a pending
 * time-out still concerns the spinner now shown.
 */
#include "core/web/PageCallSpinner.h"

#include "core/screens/FullScreenViewController.h"
#include "platform/Clock.h"
#include "platform/ProgressHUD.h"
#include "platform/WebView.h"

PageCallSpinner::PageCallSpinner(FullScreenViewController *screen)
    : QObject(screen)
    , m_screen(screen) {}

void PageCallSpinner::begin() {
    ProgressHUD *hud = m_screen->HUD();
    if (!hud)
        return;
    hud->show(true);
    const quint64 generation = ++m_generation;
    // Connects once for each HUD, however often begin() runs. A HUD hidden by other code also
    // raises the counter, which disarms the pending time-out.
    if (m_watched != hud) {
        m_watched = hud;
        connect(hud, &ProgressHUD::hidden, this, [this] { ++m_generation; });
    }
    Clock::shared()->singleShot(WebView::LoadTimeout, this, [this, generation] {
        if (generation == m_generation)
            end();
    });
}

void PageCallSpinner::end() {
    ++m_generation;
    if (ProgressHUD *hud = m_screen->HUD())
        hud->hide(true);
}
