/*
 * Shows a critique or a reply with avatar, nickname, time and linked text, and the praise and
 * reply controls for replies only. The static helpers give the text and its height both to the
 * table and to fill, so row and label agree as long as the width is the same. All geometry is set
 * in fill and not on a resize, so the cell must have its final width before fill is called.
 */
#include "community/details/FundCriticleDeatilCellStyleOne.h"

#include "community/details/CriticleInfo.h"
#include "community/feeds/FeedTextLabel.h"
#include "core/net/ReplyCodes.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"

#include <QUrl>
#include <QtMath>

FundCriticleDeatilCellStyleOne::FundCriticleDeatilCellStyleOne(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_titleLB(new BlackLabel(this))
    , m_timeLB(new GrayLabel(this))
    , m_potraitImageVIew(new ImageView(this))
    , m_commentNumLB(new Label(this))
    , m_bbsButton(new Button(this))
    , m_zanButton(new Button(this))
    , m_contentLabel(new FeedTextLabel(this)) {
    setSeparatorInset(0);
    m_titleLB->setFont(Fonts::system(15));
    m_timeLB->setFont(Fonts::system(12));
    m_commentNumLB->setFont(Fonts::system(13));
    m_commentNumLB->setStyleSheet(QStringLiteral("color: #999999;"));
    // The receiver of btnAction tells the two buttons apart by these tags.
    m_bbsButton->setTag(ReplyTag);
    m_zanButton->setTag(PraiseTag);
    m_bbsButton->setImage(Image::named(QStringLiteral("动态-评论"), QSize(16, 16)));
    m_bbsButton->setAccessibleName(QStringLiteral("评论"));
    for (Button *button : {m_bbsButton, m_zanButton})
        connect(button, &QAbstractButton::clicked, this, [this, button] { btnAction(button); });
    connect(m_contentLabel, &FeedTextLabel::linkTapped, this, &FundCriticleDeatilCellStyleOne::linkTapped);
}

// The two lists are filled along with the returned text and describe its links, so all three must
// come from the same call.
AttributedString FundCriticleDeatilCellStyleOne::text(const CriticleInfo &item, QStringList *links,
                                                      QList<TextRange> *ranges) {
    return Utils::attributedString(links, ranges, item.shownText(), Utils::getHexColor(QStringLiteral("333333")),
                                   Fonts::system(15), 5);
}

// The added 90 is the 60 above the text plus 30 below it. At a width of 375 a reply wraps its text
// at 300 and a critique at 345, the same widths that fill uses.
qreal FundCriticleDeatilCellStyleOne::rowHeight(const CriticleInfo &item, bool isReply, qreal width) {
    QStringList links;
    QList<TextRange> ranges;
    const AttributedString shown = text(item, &links, &ranges);
    const qreal textHeight =
        shown.text().isEmpty() ? 0 : Utils::caleTextSize(shown, width - lead(isReply) - 15).height();
    return textHeight + 90;
}

void FundCriticleDeatilCellStyleOne::fill(const CriticleInfo &item, bool isReply) {
    m_lead = lead(isReply);
    m_potraitImageVIew->setGeometry(m_lead, 12, 36, 36);
    // An address of fewer than two characters counts as none, and the default picture is set
    // directly.
    if (item.headimgurl.size() >= 2)
        m_potraitImageVIew->setImageWithURL(QUrl(item.headimgurl),
                                            Image::named(QStringLiteral("基金达人以及其他默认头像"), QSize(36, 36)));
    else
        m_potraitImageVIew->setImage(Image::named(QStringLiteral("基金达人以及其他默认头像"), QSize(36, 36)));
    m_titleLB->setText(item.nickname);
    // The nickname ends 110 before the right edge, clear of the praise button that starts 100
    // before it.
    m_titleLB->setGeometry(m_lead + 46, 12, width() - m_lead - 46 - 110, 20);
    m_timeLB->setText(item.create_time);
    m_timeLB->setGeometry(m_lead + 46, 34, 200, 16);
    QStringList links;
    QList<TextRange> ranges;
    const AttributedString shown = text(item, &links, &ranges);
    const qreal textWidth = width() - m_lead - 15;
    m_contentLabel->setText(shown, links, ranges);
    // The height is rounded up so that a fraction of a pixel does not cut off the last line.
    m_contentLabel->setGeometry(m_lead, int(TextTop), int(textWidth),
                                qCeil(shown.text().isEmpty() ? 0 : Utils::caleTextSize(shown, textWidth).height()));
    // The critique itself has these controls in the bar of FundCriticleDetailCellStyleTwo, so its
    // own row hides them and stops here.
    m_bbsButton->setVisible(isReply);
    m_zanButton->setVisible(isReply);
    m_commentNumLB->setVisible(isReply);
    if (!isReply)
        return;
    m_commentNumLB->setText(item.praise_cnt);
    // The label above shows the count as it came, while this text turns an empty or non-numeric
    // count into 0.
    m_zanButton->setTick(QStringLiteral("点赞 ") + QString::number(item.praise_cnt.toInt()));
    m_zanButton->setSelected(ReplyCodes::isSet(item.haveZan));
    m_zanButton->setImage(Image::named(ReplyCodes::isSet(item.haveZan) ? QStringLiteral("动态详情下方点赞-2.png")
                                                                       : QStringLiteral("点赞-灰色.png"),
                                       QSize(16, 16)));
    m_zanButton->setGeometry(width() - 100, 12, 24, 24);
    m_commentNumLB->setGeometry(width() - 74, 14, 30, 20);
    m_bbsButton->setGeometry(width() - 39, 12, 24, 24);
}
