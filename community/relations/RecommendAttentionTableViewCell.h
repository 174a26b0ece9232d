#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class Button;
class ImageView;
struct RecommentUserInfo;

// The introduction row above the suggestions.
class RecommendAttentionTableViewCell0 : public TableViewCell {
    Q_OBJECT
public:
    explicit RecommendAttentionTableViewCell0(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// One suggested user with the tick (`attenBtn`) that says whether to follow.
class RecommendAttentionTableViewCell : public BaseCell {
    Q_OBJECT
public:
    explicit RecommendAttentionTableViewCell(QWidget *parent = nullptr);

    void fill(const RecommentUserInfo &info);
    // A count as shown: above 99 "99+".
    static QString countText(const QString &count);

    ImageView *potraitImageView() const { return m_potraitImageView; }
    BlackLabel *userNameLB() const { return m_userNameLB; }
    // Posts.
    BlackLabel *hotPointNumLB() const { return m_hotPointNumLB; }
    // Fans.
    BlackLabel *fanceNumLB() const { return m_fanceNumLB; }
    Button *attenBtn() const { return m_attenBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ImageView *m_potraitImageView;
    BlackLabel *m_userNameLB;
    BlackLabel *m_hotPointNumLB;
    BlackLabel *m_fanceNumLB;
    Button *m_attenBtn;
};
