#pragma once

#include "core/toolbox/AttributedString.h"
#include "core/widgets/BaseCell.h"

class BlackLabel;
class Button;
class FeedTextLabel;
class GrayLabel;
class ImageView;
class QLabel;
struct CriticleInfo;

// The critique (lead 15) or one of its replies (lead 60, with its praise count and its reply and praise
// buttons): avatar, nickname, time and the text with its fund links.
class FundCriticleDeatilCellStyleOne : public BaseCell {
    Q_OBJECT
public:
    static constexpr int ReplyTag = 100;
    static constexpr int PraiseTag = 101;
    static constexpr qreal TextTop = 60;

    explicit FundCriticleDeatilCellStyleOne(QWidget *parent = nullptr);

    void fill(const CriticleInfo &item, bool isReply);
    // The text as the row shows it, and its height at the row's text width.
    static AttributedString text(const CriticleInfo &item, QStringList *links, QList<TextRange> *ranges);
    static qreal rowHeight(const CriticleInfo &item, bool isReply, qreal width);

    BlackLabel *titleLB() const { return m_titleLB; }
    GrayLabel *timeLB() const { return m_timeLB; }
    ImageView *potraitImageVIew() const { return m_potraitImageVIew; }
    QLabel *commentNumLB() const { return m_commentNumLB; }
    Button *bbsButton() const { return m_bbsButton; }
    Button *zanButton() const { return m_zanButton; }
    FeedTextLabel *contentLabel() const { return m_contentLabel; }
    int leadConstraint() const { return m_lead; }

Q_SIGNALS:
    void linkTapped(const QString &address);

private:
    static int lead(bool isReply) { return isReply ? 60 : 15; }

    BlackLabel *m_titleLB;
    GrayLabel *m_timeLB;
    ImageView *m_potraitImageVIew;
    QLabel *m_commentNumLB;
    Button *m_bbsButton;
    Button *m_zanButton;
    FeedTextLabel *m_contentLabel;
    int m_lead = 15;
};
