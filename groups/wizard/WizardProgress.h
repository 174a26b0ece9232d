#pragma once

#include "platform/Window.h"

// How far the wizard's progress bar reaches: the gap left at its right end after each step, in points.
namespace WizardProgress {

// The phone's width, the same for every group screen.
constexpr qreal screenWidth() {
    return Window::Width;
}

// Step 1 leaves two thirds of the width, step 2 one third.
constexpr qreal trailAtStep(int step) {
    return screenWidth() * (step == 1 ? 0.66666663f : 0.33333331f);
}

} // namespace WizardProgress
