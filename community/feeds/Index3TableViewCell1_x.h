#pragma once

#include "community/feeds/FeedRowLayout.h"
#include "core/widgets/BaseCell.h"

class BlackLabel;
class Button;
class FeedTextLabel;
class GrayLabel;
class ImageView;
class QLabel;

// One feed item in a list: head (avatar, name, time), the item's title, text and picture, the quoted item in a
// grey box, and the comment and praise counts. Its buttons carry the action the list takes as their tag.
class Index3TableViewCell1_x : public BaseCell {
    Q_OBJECT
public:
    static const QString Identifier;

    // What a tap on one of the row's buttons asks for; the pictures, the item's and the quoted one's, open alike.
    enum class Action { Praise = 0, Comment = 1, Avatar = 2, Picture = 10 };
    static Action actionOf(const Button *button);

    explicit Index3TableViewCell1_x(QWidget *parent = nullptr);

    // Fills the row from the item and its layout.
    void fill(const DynameicModel &item, const FeedRowLayout &layout);

    BlackLabel *userNameLB() const { return m_userNameLB; }
    GrayLabel *timeLB() const { return m_timeLB; }
    GrayLabel *messageNumLB() const { return m_messageNumLB; }
    GrayLabel *praiseNum() const { return m_praiseNum; }
    ImageView *potraitImageView() const { return m_potraitImageView; }
    ImageView *praiseImageView() const { return m_praiseImageView; }
    Button *zanButton() const { return m_zanButton; }
    Button *bbsButton() const { return m_bbsButton; }
    Button *headButton() const { return m_headButton; }
    QLabel *titleLabel() const { return m_titleLabel; }
    FeedTextLabel *contentLabel() const { return m_contentLabel; }
    QLabel *oldtitleLabel() const { return m_oldtitleLabel; }
    FeedTextLabel *oldContentLabel() const { return m_oldContentLabel; }
    QWidget *backView() const { return m_backView; }
    Button *ThumbImage() const { return m_ThumbImage; }
    Button *oldThumbImage() const { return m_oldThumbImage; }
    ImageView *thumbView() const { return m_thumbView; }

Q_SIGNALS:
    // A picture of the row has loaded: the item's id, whether it is the quoted item's, and the picture's size.
    void pictureLoaded(const QString &fid, bool quoted, const QSize &size);
    void linkTapped(const QString &address);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showPicture(Button *button, ImageView *view, const QString &address, const QRectF &rect, bool quoted);

    BlackLabel *m_userNameLB;
    GrayLabel *m_timeLB;
    GrayLabel *m_messageNumLB;
    GrayLabel *m_praiseNum;
    ImageView *m_potraitImageView;
    ImageView *m_praiseImageView;
    ImageView *m_MessageImageView;
    Button *m_zanButton;
    Button *m_bbsButton;
    Button *m_headButton;
    QLabel *m_titleLabel;
    FeedTextLabel *m_contentLabel;
    QWidget *m_backView;
    QLabel *m_oldtitleLabel;
    FeedTextLabel *m_oldContentLabel;
    ImageView *m_thumbView;
    Button *m_ThumbImage;
    ImageView *m_oldThumbView;
    Button *m_oldThumbImage;
    QString m_fid;
    QRectF m_footer;
};
