#pragma once

#include <QString>

// A fund's assets at one report as a stacked bar of percentages: other at the bottom, bonds in the middle, stocks
// on top. Every part stays between 0 and 100, so "其他" is never negative when the reported shares add up to more.
struct AssetSplit {
    float other = 0;         // top of the "其他" segment
    float otherAndBonds = 0; // top of the bond segment
    float whole = 100;       // top of the stock segment

    static AssetSplit fromShares(float stocks, float bonds);

    float stockShare() const { return whole - otherAndBonds; }
    float bondShare() const { return otherAndBonds - other; }
    float otherShare() const { return other; }
};
