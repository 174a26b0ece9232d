#pragma once

#include "core/widgets/BaseCell.h"

class BlueLable;
class Button;
class ImageView;
struct CriticleInfo;

// The bar over a critique's replies: reply to the critique (tag 100) with its reply count, and praise it (tag
// 101) with its praise count.
class FundCriticleDetailCellStyleTwo : public BaseCell {
    Q_OBJECT
public:
    explicit FundCriticleDetailCellStyleTwo(QWidget *parent = nullptr);

    void fill(const CriticleInfo &critique);

    Button *bbsButton() const { return m_bbsButton; }
    Button *zanButton() const { return m_zanButton; }
    BlueLable *commentNumLB() const { return m_commentNumLB; }
    BlueLable *praiseNumLB() const { return m_praiseNumLB; }
    ImageView *zanImage() const { return m_zanImage; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Button *m_bbsButton;
    Button *m_zanButton;
    BlueLable *m_commentNumLB;
    BlueLable *m_praiseNumLB;
    ImageView *m_zanImage;
    ImageView *m_bbsImage;
};
