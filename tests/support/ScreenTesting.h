#pragma once

#include "core/app/CoreScreens.h"
#include "platform/Animation.h"
#include "platform/Fonts.h"
#include "platform/Prompt.h"
#include "platform/Toast.h"
#include "platform/WebView.h"
#include "tests/support/WaitUntil.h"

// Readies a test of screens: the app's font, instant transitions, the core's screens and images, and pages given the
// tests' bound to load: on a busy machine a page, with the web engine's first start, may take longer than 10 s.
inline void prepareScreenTests() {
    Fonts::install();
    Animation::setInstant(true);
    registerCoreScreens();
    WebView::setLoadTimeout(WaitTimeout);
}

// Closes whatever prompts a test left open and forgets the toasts shown.
inline void resetPromptsAndToasts() {
    for (Prompt *prompt : Prompt::visiblePrompts())
        prompt->clickButtonAtIndex(0);
    Toast::clearHistory();
}
