#pragma once

// Registers the fund-group screens by class name, plain and with the app module's prefix under which the
// example list opens them. Nothing in the app opens these screens: a developer or a test reaches the example
// list through the registry ("ExampleTableViewController").
void registerGroupScreens();
