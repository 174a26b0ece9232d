/*
 * Shows a single button whose tap goes through btnAction under LoadRestTag, which the feed detail
 * screen answers by asking for the comment's remaining replies.
 */
#include "community/details/HotPointDetailTableViewCell_L.h"

#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/Fonts.h"

HotPointDetailTableViewCell_L::HotPointDetailTableViewCell_L(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_loadButton(new Button(QStringLiteral("查看更多回复"), this)) {
    setSeparatorVisible(false);
    m_loadButton->setTag(LoadRestTag);
    m_loadButton->setFont(Fonts::system(14));
    m_loadButton->setTitleColor(Utils::getHexColor(QStringLiteral("4a91d3")));
    connect(m_loadButton, &QAbstractButton::clicked, this, [this] { btnAction(m_loadButton); });
}

void HotPointDetailTableViewCell_L::resizeEvent(QResizeEvent *event) {
    BaseCell::resizeEvent(event);
    // Lines up with the comment text at 65; 10 + 40 + 10 fills LoadRestHeight.
    m_loadButton->setGeometry(65, 10, width() - 80, 40);
}
