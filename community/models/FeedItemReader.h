#pragma once

#include "community/models/DynameicModel.h"

#include <QJsonValue>
#include <QVariantList>

// Turns the items of a feed list reply into DynameicModel objects and cleans them the way the feed lists show
// them. Picture addresses keep their scheme: rewriting "https" would break every address that contains it.
class FeedItemReader {
public:
    FeedItemReader() = delete;

    // One item dictionary, nested "old" and "order_info" read as models at every depth.
    static DynameicModel read(const QJsonValue &item);
    // The text cleaning of the lists: line-break runs folded, U+FFFC removed, line breaks trimmed at both ends;
    // applied to the item and its first quoted level.
    static void clean(DynameicModel &item);
    static QString cleanContent(const QString &content);
    // One item read and cleaned, as the lists show it.
    static DynameicModel readCleaned(const QJsonValue &item);
    // Every dictionary of the array, read and cleaned.
    static QVariantList readList(const QJsonValue &list);
};
