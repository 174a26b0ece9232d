/*
 * Builds a fund row with name and code on the left, two centred figures from the middle on and a
 * button at the right end. The caller fills the labels; a click goes to the base cell's btnAction
 * together with the button.
 */
#include "community/details/ArticleDetailTableViewCell1_x.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"

ArticleDetailTableViewCell1_x::ArticleDetailTableViewCell1_x(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_fundNameLB(new BlackLabel(this))
    , m_fundCodeLB(new GrayLabel(this))
    , m_valueLB(new BlackLabel(this))
    , m_lastRaneLB(new BlackLabel(this))
    , m_attentionBtn(new Button(this)) {
    m_fundNameLB->setFont(Fonts::system(15));
    m_fundCodeLB->setFont(Fonts::system(12));
    for (BlackLabel *label : {m_valueLB, m_lastRaneLB}) {
        label->setFont(Fonts::system(14));
        label->setAlignment(Qt::AlignCenter);
    }
    m_attentionBtn->setImage(Image::named(QStringLiteral("添加自选"), QSize(20, 20)));
    connect(m_attentionBtn, &QAbstractButton::clicked, this, [this] { btnAction(m_attentionBtn); });
}

void ArticleDetailTableViewCell1_x::resizeEvent(QResizeEvent *event) {
    BaseCell::resizeEvent(event);
    m_fundNameLB->setGeometry(15, 8, width() / 2 - 20, 20);
    m_fundCodeLB->setGeometry(15, 30, width() / 2 - 20, 16);
    m_valueLB->setGeometry(width() / 2, 0, 70, height());
    // At a width of 375 the figures span 187 to 327 and the button starts at 335; they stay clear
    // of each other from a width of 360 up.
    m_lastRaneLB->setGeometry(width() / 2 + 70, 0, 70, height());
    m_attentionBtn->setGeometry(width() - 40, (height() - 30) / 2, 30, 30);
}
