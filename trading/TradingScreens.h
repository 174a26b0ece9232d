#pragma once

// Registers the trading screens with the screen registry, so other folders open them by class name.
void registerTradingScreens();
