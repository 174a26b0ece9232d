#pragma once

// Registers the account folder's screens (sign-in, sign-up, real-name, risk, the "我的" tab and the profile) with the
// screen registry, with their images.
void registerAccountScreens();
