#pragma once

// The programme holdings: the bought orders, one order with its assets, and the profit by day and by order.
void registerHoldingScreens();
