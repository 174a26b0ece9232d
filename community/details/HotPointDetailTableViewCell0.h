#pragma once

#include "core/widgets/BaseCell.h"

class Button;
class BlackLabel;
class DynaicOrderView;
class FeedTextLabel;
class GrayLabel;
class ImageView;
class QLabel;
struct DynameicModel;

// The post at the top of the feed detail, and each comment below it: avatar (button tag 2), name, time, title,
// text with links, and for a comment its praise (tag 0) and reply (tag 1) controls. A trade notice shows its
// order card.
class HotPointDetailTableViewCell0 : public BaseCell {
    Q_OBJECT
public:
    static constexpr int PraiseTag = 0;
    static constexpr int CommentTag = 1;
    static constexpr int HeadTag = 2;

    explicit HotPointDetailTableViewCell0(QWidget *parent = nullptr);

    void fillPost(const DynameicModel &post);
    void fillComment(const DynameicModel &comment);

    ImageView *potraitImageView() const { return m_potraitImageView; }
    Button *headButton() const { return m_headButton; }
    BlackLabel *userNameLB() const { return m_userNameLB; }
    GrayLabel *timeLB() const { return m_timeLB; }
    QWidget *praseContainer() const { return m_praseContainer; }
    ImageView *praiseImageView() const { return m_praiseImageView; }
    GrayLabel *praiseNum() const { return m_praiseNum; }
    QWidget *messageContainer() const { return m_messageContainer; }
    GrayLabel *messageNumLB() const { return m_messageNumLB; }
    Button *praiseButton() const { return m_praiseButton; }
    Button *commentButton() const { return m_commentButton; }
    QLabel *titleLabel() const { return m_titleLabel; }
    FeedTextLabel *textLabel() const { return m_textLabel; }
    DynaicOrderView *orderView() const { return m_orderView; }

Q_SIGNALS:
    void linkTapped(const QString &address);
    void orderTapped();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillHead(const DynameicModel &item);
    // Shows the title under the head; answers where the text begins, `gap` below the head or the title.
    qreal placeTitle(const QString &title, qreal gap);

    ImageView *m_potraitImageView;
    Button *m_headButton;
    BlackLabel *m_userNameLB;
    GrayLabel *m_timeLB;
    QWidget *m_praseContainer;
    ImageView *m_praiseImageView;
    GrayLabel *m_praiseNum;
    Button *m_praiseButton;
    QWidget *m_messageContainer;
    ImageView *m_MessageImageView;
    GrayLabel *m_messageNumLB;
    Button *m_commentButton;
    QLabel *m_titleLabel;
    FeedTextLabel *m_textLabel;
    DynaicOrderView *m_orderView = nullptr;
};
