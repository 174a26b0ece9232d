#pragma once

// Registers the account, holdings and order-record screens by class name, so earlier folders can open them.
void registerAssetScreens();
