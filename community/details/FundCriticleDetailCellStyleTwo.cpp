/*
 * Shows the reply and praise counts of a critique in two halves, each a picture and a number under
 * a button that covers the whole half. fill sets the values and a resize places them. Clicks go
 * out through btnAction with the tags the reply rows use, so one handler can serve both.
 */
#include "community/details/FundCriticleDetailCellStyleTwo.h"

#include "community/details/CriticleInfo.h"
#include "community/details/FundCriticleDeatilCellStyleOne.h"
#include "core/net/ReplyCodes.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"

FundCriticleDetailCellStyleTwo::FundCriticleDetailCellStyleTwo(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_bbsButton(new Button(this))
    , m_zanButton(new Button(this))
    , m_commentNumLB(new BlueLable(this))
    , m_praiseNumLB(new BlueLable(this))
    , m_zanImage(new ImageView(this))
    , m_bbsImage(new ImageView(this)) {
    m_bbsButton->setTag(FundCriticleDeatilCellStyleOne::ReplyTag);
    m_zanButton->setTag(FundCriticleDeatilCellStyleOne::PraiseTag);
    for (Button *button : {m_bbsButton, m_zanButton})
        connect(button, &QAbstractButton::clicked, this, [this, button] { btnAction(button); });
    m_bbsImage->setImage(Image::named(QStringLiteral("动态-评论"), QSize(16, 16)));
    for (BlueLable *label : {m_commentNumLB, m_praiseNumLB})
        label->setFont(Fonts::system(14));
}

void FundCriticleDetailCellStyleTwo::fill(const CriticleInfo &critique) {
    m_commentNumLB->setText(critique.comment_cnt);
    m_praiseNumLB->setText(critique.praise_cnt);
    // An empty or non-numeric count is read as 0 here, while the label shows the string as it
    // came.
    m_bbsButton->setAccessibleName(QStringLiteral("评论 ") + QString::number(critique.comment_cnt.toInt()));
    m_zanButton->setTick(QStringLiteral("点赞 ") + QString::number(critique.praise_cnt.toInt()));
    // The selected state and the picture follow the same flag, so filling again after a praise
    // changes both together.
    m_zanButton->setSelected(ReplyCodes::isSet(critique.haveZan));
    m_zanImage->setImage(Image::named(ReplyCodes::isSet(critique.haveZan) ? QStringLiteral("动态详情下方点赞-2.png")
                                                                          : QStringLiteral("点赞-灰色.png"),
                                      QSize(16, 16)));
}

void FundCriticleDetailCellStyleTwo::resizeEvent(QResizeEvent *event) {
    BaseCell::resizeEvent(event);
    // The right button takes the width that is left after the rounded half, so an odd width leaves
    // no gap: 375 splits into 187 and 188.
    const int half = width() / 2;
    // Picture and number stand around the middle of their half: at a width of 375 the left ones
    // start at 69 and 89.
    m_bbsImage->setGeometry(half / 2 - 24, 9, 16, 16);
    m_commentNumLB->setGeometry(half / 2 - 4, 6, 60, 22);
    m_zanImage->setGeometry(half + half / 2 - 24, 9, 16, 16);
    m_praiseNumLB->setGeometry(half + half / 2 - 4, 6, 60, 22);
    m_bbsButton->setGeometry(0, 0, half, height());
    m_zanButton->setGeometry(half, 0, width() - half, height());
    // The buttons were created before the labels and pictures and so lie beneath them; raised,
    // they get the clicks over their whole half.
    for (Button *button : {m_bbsButton, m_zanButton})
        button->raise();
}
