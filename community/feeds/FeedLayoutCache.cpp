/*
 * Looks a row's layout up by its content key and measures text only when that key is new.
 */
#include "community/feeds/FeedLayoutCache.h"

const FeedRowLayout &FeedLayoutCache::layoutFor(const DynameicModel &item, qreal width, bool nicknamePrefix) {
    const QString key = FeedRowLayout::contentKey(item, width);
    auto found = m_layouts.find(key);
    if (found == m_layouts.end())
        found = m_layouts.emplace(key, FeedRowLayout::make(item, width, nicknamePrefix)).first;
    return found->second;
}
