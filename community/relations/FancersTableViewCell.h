#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class Button;
class GrayLabel;
class ImageView;
class OrangeLabel;
struct FanceInfo;

// A user of a follow or fans list: avatar (a button with tag 1 over it), nickname, total-profit tag and the
// follow button (tag 0).
class FancersTableViewCell : public BaseCell {
    Q_OBJECT
public:
    static constexpr int AvatarTag = 1;
    static constexpr int FollowTag = 0;

    explicit FancersTableViewCell(QWidget *parent = nullptr);

    void fill(const FanceInfo &info);
    // "总收益:8.50%" of a rate text in percent; "总收益:--" for a user without a portfolio, who has none.
    static QString profitText(const QString &earnRate);

    ImageView *portraitImageView() const { return m_portraitImageView; }
    Button *headButton() const { return m_headButton; }
    Button *isFollowBtn() const { return m_isFollowBtn; }
    BlackLabel *fundNameLB() const { return m_fundNameLB; }
    GrayLabel *fundCodeLB() const { return m_fundCodeLB; }
    OrangeLabel *totalProfitLB() const { return m_totalProfitLB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ImageView *m_portraitImageView;
    Button *m_headButton;
    Button *m_isFollowBtn;
    BlackLabel *m_fundNameLB;
    GrayLabel *m_fundCodeLB;
    OrangeLabel *m_totalProfitLB;
};
