/*
 * Lays out the head row of an article: fonts, wrapping and alignment are set once in the
 * constructor, and each resize places the four labels from the row's size. The texts come from the
 * caller.
 */
#include "community/details/ArticleDetailTableViewCell0.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"

ArticleDetailTableViewCell0::ArticleDetailTableViewCell0(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_titleLB(new BlackLabel(this))
    , m_timeLB(new GrayLabel(this))
    , m_authorLB(new GrayLabel(this))
    , m_contentLB(new BlackLabel(this)) {
    m_titleLB->setFont(Fonts::boldSystem(18));
    m_titleLB->setWordWrap(true);
    for (GrayLabel *label : {m_timeLB, m_authorLB})
        label->setFont(Fonts::system(12));
    m_contentLB->setFont(Fonts::system(15));
    m_contentLB->setWordWrap(true);
    m_contentLB->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ArticleDetailTableViewCell0::resizeEvent(QResizeEvent *event) {
    TableViewCell::resizeEvent(event);
    m_titleLB->setGeometry(15, 12, width() - 30, 48);
    m_timeLB->setGeometry(15, 64, 140, 16);
    m_authorLB->setGeometry(160, 64, width() - 175, 16);
    // The text takes the height that is left, so a row 300 high gives it 200.
    m_contentLB->setGeometry(15, 90, width() - 30, height() - 100);
}
