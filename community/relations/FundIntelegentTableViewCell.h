#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class Button;
class GrayLabel;
class ImageView;
class OrangeLabel;
class QLabel;
struct FundIntelegent;

// An expert: avatar (button tag 2), nickname, follow button (tag 0), total and monthly profit tags, and the
// latest trade in `fundView` (fund, buy or sell mark, amount, time), a button that reports its taps.
class FundIntelegentTableViewCell : public BaseCell {
    Q_OBJECT
public:
    static constexpr int FollowTag = 0;
    static constexpr int UserTag = 2;

    explicit FundIntelegentTableViewCell(QWidget *parent = nullptr);

    void fill(const FundIntelegent &expert);
    // The follow image for a relation code; none outside 0 to 3.
    static QString followImage(const QString &code);

    ImageView *portraitImageView() const { return m_portraitImageView; }
    BlackLabel *intelegentNameLabel() const { return m_intelegentNameLabel; }
    Button *isFollowBtn() const { return m_isFollowBtn; }
    Button *userButton() const { return m_userButton; }
    OrangeLabel *allProfitLB() const { return m_allProfitLB; }
    OrangeLabel *monthProfitLabel() const { return m_monthProfitLabel; }
    Button *fundView() const { return m_fundView; }
    BlackLabel *fundNameLB() const { return m_fundNameLB; }
    ImageView *saleOrBuyImageView() const { return m_saleOrBuyImageView; }
    QLabel *amountLB() const { return m_amountLB; }
    GrayLabel *timeLB() const { return m_timeLB; }

Q_SIGNALS:
    void orderTouched();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ImageView *m_portraitImageView;
    Button *m_userButton;
    BlackLabel *m_intelegentNameLabel;
    Button *m_isFollowBtn;
    OrangeLabel *m_allProfitLB;
    OrangeLabel *m_monthProfitLabel;
    Button *m_fundView;
    BlackLabel *m_fundNameLB;
    ImageView *m_saleOrBuyImageView;
    QLabel *m_amountLB;
    GrayLabel *m_timeLB;
};
