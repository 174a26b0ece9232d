/*
 * Turns a fund's reported stock and bond percentages into the cumulative tops of a stacked bar,
 * with whatever is left over counted as other.
 */
#include "funds/charts/AssetSplit.h"

#include <QtGlobal>
#include <QtNumeric>

// Shares of 60 and 30 give tops of 10 and 40 under the whole of 100, from which the accessors read
// back 60, 30 and 10.
AssetSplit AssetSplit::fromShares(float stocks, float bonds) {
    // NaN or an infinity would pass through the sums below into the drawing, so such a share
    // counts as 0 and its part falls to other.
    if (!qIsFinite(stocks))
        stocks = 0;
    if (!qIsFinite(bonds))
        bonds = 0;
    AssetSplit split;
    split.other = qBound(0.0f, float(100.0 - bonds - stocks), 100.0f);
    // The lower bound is `other`, so the bond segment cannot turn negative. When the shares exceed
    // 100 in sum, stocks keep theirs and bonds give way: 70 and 50 make tops of 0 and 30, so bonds
    // show 30.
    split.otherAndBonds = qBound(split.other, 100.0f - stocks, 100.0f);
    return split;
}
