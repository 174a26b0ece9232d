#pragma once

#include "core/app/CoreScreens.h"
#include "platform/Animation.h"
#include "platform/Fonts.h"
#include "platform/Prompt.h"
#include "platform/Toast.h"

// Readies a test of screens: the app's font, instant transitions, and the core's screens and images.
inline void prepareScreenTests() {
    Fonts::install();
    Animation::setInstant(true);
    registerCoreScreens();
}

// Closes whatever prompts a test left open and forgets the toasts shown.
inline void resetPromptsAndToasts() {
    for (Prompt *prompt : Prompt::visiblePrompts())
        prompt->clickButtonAtIndex(0);
    Toast::clearHistory();
}
