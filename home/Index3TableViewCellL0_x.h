#pragma once

#include "core/widgets/BaseCell.h"

#include <QVariantMap>

class Button;
class HyperlinkLabel;
class ImageView;
class QLabel;

// A hot feed: author and time, title, text with fund links, the thumbnail, and the praise and comment counts.
// Buttons: tag 0 praise, 1 comment, 2 author; the picture button carries the row + 10.
class Index3TableViewCellL0_x : public BaseCell {
    Q_OBJECT
public:
    static constexpr int PraiseTag = 0;
    static constexpr int CommentTag = 1;
    static constexpr int AuthorTag = 2;
    static constexpr int PictureTagBase = 10;

    explicit Index3TableViewCellL0_x(QWidget *parent = nullptr);

    QLabel *userNameLB = nullptr;
    QLabel *timeLB = nullptr;
    QLabel *messageNumLB = nullptr;
    QLabel *praiseNum = nullptr;
    ImageView *potraitImageView = nullptr;
    ImageView *praiseImageView = nullptr;
    QLabel *titleLabel = nullptr;
    HyperlinkLabel *contentLabel = nullptr;
    Button *contentImageView = nullptr;
    Button *praiseBtn = nullptr;
    Button *commentBtn = nullptr;
    Button *authorBtn = nullptr;

    // The space between the text and the picture: 0 with neither title nor text, -5 with a title alone, else 5.
    int contentBottomConstant() const { return m_contentBottomConstant; }

    // Fills the row from a feed and lays it out; `row` tags the picture button.
    void setFeed(const QVariantMap &feed, int row);
    static int heightForFeed(const QVariantMap &feed);
    // "评论"/"赞" for 0, the count below 100, "99+" from there.
    static QString countText(const QString &count, const QString &zeroText);

Q_SIGNALS:
    void linkTapped(const QString &address);

private:
    int m_contentBottomConstant = 5;
    QWidget *m_bottomLine = nullptr;
};
