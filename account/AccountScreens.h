#pragma once

// Registers the account folder's screens (sign-in, sign-up, real-name, risk, the "我的" tab and the profile, the
// user centre, invitation codes, feedback and About) with the screen registry, with their images.
void registerAccountScreens();
