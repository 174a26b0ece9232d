#pragma once

#include "community/feeds/FeedRowLayout.h"

#include <unordered_map>

// The layouts of a list's feed rows, by their content and width: a row's layout is made once per content, and one
// made stays where it is while others are added, so what a row was given stays valid while the list lives.
class FeedLayoutCache {
public:
    // `nicknamePrefix` as FeedRowLayout::make takes it; a list passes the same for every row.
    const FeedRowLayout &layoutFor(const DynameicModel &item, qreal width, bool nicknamePrefix);

private:
    std::unordered_map<QString, FeedRowLayout> m_layouts;
};
