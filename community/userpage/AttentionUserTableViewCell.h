#pragma once

#include "core/widgets/BaseCell.h"

class Button;
class ImageView;
class QLabel;
struct OtherAccount;

// The profile row of the user page: avatar, name, sex, motto, posts and fans; on another user's page the ask and
// follow buttons under the motto. Posts and fans are buttons too; each button's tag is its action.
class AttentionUserTableViewCell : public BaseCell {
    Q_OBJECT
public:
    static constexpr qreal OwnHeight = 160;
    static constexpr qreal OtherHeight = 190;
    enum class Action { Fans = 101, Posts = 102, Ask = 103, Follow = 104 };

    explicit AttentionUserTableViewCell(QWidget *parent = nullptr);

    // The follow button's image for a relation: below 2 "follow", 2 followed, 3 mutual, anything else none.
    static QString matchRightTitleInt(const QString &isFollow);

    void fill(const OtherAccount &account, bool ownPage);

    ImageView *protraitImageView() const { return m_protraitImageView; }
    QLabel *userNameLB() const { return m_userNameLB; }
    QLabel *simpleDescritionLB() const { return m_simpleDescritionLB; }
    Button *attentionNum() const { return m_attentionNum; }
    Button *fanceNumLB() const { return m_fanceNumLB; }
    ImageView *sexIcon() const { return m_sexIcon; }
    Button *attenBtn() const { return m_attenBtn; }
    Button *questBtn() const { return m_questBtn; }
    Button *avatarButton() const { return m_avatarButton; }

Q_SIGNALS:
    void avatarTapped();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ImageView *m_protraitImageView;
    Button *m_avatarButton;
    QLabel *m_userNameLB;
    QLabel *m_simpleDescritionLB;
    Button *m_attentionNum;
    Button *m_fanceNumLB;
    ImageView *m_sexIcon;
    Button *m_attenBtn;
    Button *m_questBtn;
    bool m_ownPage = false;
};
