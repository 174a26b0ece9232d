#pragma once

// Registers the order-record screens by class name, with their images.
void registerRecordScreens();
