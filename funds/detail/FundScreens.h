#pragma once

class FullScreenViewController;
class QString;

// Registers the fund screens with the screen registry. Called once at start-up, after the core's.
void registerFundScreens();

// A screen of any folder by class name, as the fund screens hand values to it; nullptr for one that is no
// FullScreenViewController.
FullScreenViewController *createScreen(const QString &className);
