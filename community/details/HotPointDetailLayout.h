#pragma once

#include "community/models/DynameicModel.h"
#include "core/toolbox/AttributedString.h"

#include <QStringList>

// The texts and sizes of the feed detail's rows, measured from the text as each row shows it.
class HotPointDetailLayout {
public:
    static constexpr qreal HeadBottom = 48;
    static constexpr qreal LoadRestHeight = 60;
    static constexpr qreal SpacerHeight = 15;

    HotPointDetailLayout() = delete;

    // A trade notice reads "刚刚买入了 X" or "刚刚卖出了 X"; anything else its content with its links.
    static AttributedString postText(const DynameicModel &post, QStringList *links, QList<TextRange> *ranges);
    static AttributedString commentText(const DynameicModel &comment, QStringList *links, QList<TextRange> *ranges);
    // "nickname:content" in "666666" at 14 points.
    static AttributedString replyText(const DynameicModel &reply, QStringList *links, QList<TextRange> *ranges);

    // The bold 18-point title wrapped at the text width; 0 without a title.
    static qreal titleHeight(const QString &title, qreal width);
    static qreal textHeight(const AttributedString &text, qreal width);
    static qreal postHeight(const DynameicModel &post, qreal width);
    static qreal commentHeight(const DynameicModel &comment, qreal width);
    static qreal replyHeight(const DynameicModel &reply, qreal width);
};
