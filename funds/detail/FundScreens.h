#pragma once

// Registers the fund screens with the screen registry. Called once at start-up, after the core's.
void registerFundScreens();
