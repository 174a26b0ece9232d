#pragma once

// Registers the sign-in, sign-up, real-name and risk screens with the screen registry, with their images.
void registerAccountScreens();
