#pragma once

// Registers the simulated-account screens by class name.
void registerSimulatedScreens();
