#pragma once

#include "community/models/DynameicModel.h"
#include "core/toolbox/AttributedString.h"

#include <QRectF>
#include <QStringList>

// Everything a feed row shows for one item at one width: its texts and where each element stands. Made once
// per content and width, so painting and scrolling never measure text.
struct FeedRowLayout {
    static constexpr qreal Margin = 15;
    static constexpr qreal HeadHeight = 58;
    static constexpr qreal FooterHeight = 40;
    static constexpr qreal GapHeight = 10;
    // The picture's size until it has loaded once.
    static constexpr qreal DefaultPicture = 100;

    struct Text {
        AttributedString text;
        QStringList links;
        QList<TextRange> ranges;
    };

    // `nicknamePrefix`: a quoted item without a title shows "nickname:content" (the timeline does).
    static FeedRowLayout make(const DynameicModel &item, qreal width, bool nicknamePrefix);
    // A key that changes whenever something the layout depends on changes.
    static QString contentKey(const DynameicModel &item, qreal width);

    // "评论"/"赞" for zero, the count as received below 100, then "99+".
    static QString countText(const QString &count, const QString &zeroText);
    // Seconds since 1970 in China's time, "MM-dd HH:mm" within this year and with its year before it otherwise.
    static QString timeText(const QString &createTime);

    QString timeLabel;
    QString commentLabel;
    QString praiseLabel;
    // What a screen reader hears of the comment and praise buttons: the action and its count, a zero as 0.
    QString commentName;
    QString praiseName;
    bool praised = false;

    QRectF titleRect;
    QString title;
    QRectF contentRect;
    Text content;
    QRectF pictureRect;
    QString picture;

    bool hasQuote = false;
    QRectF quoteRect;
    QRectF quoteTitleRect;
    QString quoteTitle;
    QRectF quoteContentRect;
    Text quoteContent;
    QRectF quotePictureRect;
    QString quotePicture;

    QRectF footerRect;
    qreal height = 0;
};
