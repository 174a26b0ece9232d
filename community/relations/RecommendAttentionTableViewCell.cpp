/*
 * Provides the two kinds of cell for a list of suggested users: a painted heading and a row for
 * one user with a follow button. The heading has no child widgets and draws its texts itself. The
 * user row places most children once in its constructor, takes its data in fill and moves only the
 * button when resized. A tap on the button goes out through btnAction; the cell doesn't change its
 * own selected state in the code here.
 */
#include "community/relations/RecommendAttentionTableViewCell.h"

#include "community/relations/RecommentUserInfo.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"

#include <QPainter>
#include <QUrl>

RecommendAttentionTableViewCell0::RecommendAttentionTableViewCell0(QWidget *parent)
    : TableViewCell(QString(), parent) {}

// The base class paints first, so the fill and the texts end up on top of whatever it draws.
void RecommendAttentionTableViewCell0::paintEvent(QPaintEvent *event) {
    TableViewCell::paintEvent(event);
    QPainter painter(this);
    // Stops one pixel short of the bottom, so the last line of the base painting stays visible.
    painter.fillRect(rect().adjusted(0, 0, 0, -1), QColor(0x53a3ed));
    painter.setPen(Qt::white);
    painter.setFont(Fonts::boldSystem(17));
    painter.drawText(QRect(15, 12, width() - 30, 26), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("关注几位投资达人"));
    painter.setFont(Fonts::system(13));
    painter.drawText(QRect(15, 40, width() - 30, 22), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("看看他们买了什么、怎么想，一起慢慢变富"));
}

namespace {

GrayLabel *caption(const QString &text, QWidget *parent) {
    auto *label = new GrayLabel(parent);
    label->setFont(Fonts::system(12));
    label->setText(text);
    return label;
}

} // namespace

RecommendAttentionTableViewCell::RecommendAttentionTableViewCell(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_potraitImageView(new ImageView(this))
    , m_userNameLB(new BlackLabel(this))
    , m_hotPointNumLB(new BlackLabel(this))
    , m_fanceNumLB(new BlackLabel(this))
    , m_attenBtn(new Button(this)) {
    m_userNameLB->setFont(Fonts::system(15));
    for (BlackLabel *count : {m_hotPointNumLB, m_fanceNumLB})
        count->setFont(Fonts::system(12));
    // Captions and counts share one line: this caption ends at 96 and its count starts at 98, then
    // the second pair follows at 140 and 168.
    caption(QStringLiteral("动态"), this)->setGeometry(70, 37, 26, 16);
    caption(QStringLiteral("粉丝"), this)->setGeometry(140, 37, 26, 16);
    m_potraitImageView->setGeometry(15, 10, 45, 45);
    m_userNameLB->setGeometry(70, 12, 180, 20);
    m_hotPointNumLB->setGeometry(98, 37, 36, 16);
    m_fanceNumLB->setGeometry(168, 37, 36, 16);
    m_attenBtn->setBackgroundImage(Image::named(QStringLiteral("+关注"), QSize(64, 27)));
    // Both pictures are set once; fill only switches between them through the selected state.
    m_attenBtn->setBackgroundImage(Image::named(QStringLiteral("已关注"), QSize(64, 27)), Button::Selected);
    m_attenBtn->setTick(QStringLiteral("关注"));
    connect(m_attenBtn, &QAbstractButton::clicked, this, [this] { btnAction(m_attenBtn); });
}

// Caps the count to keep it narrow: "99" stays as it is and "100" becomes "99+". Text that isn't a
// number converts to 0 and is shown unchanged.
QString RecommendAttentionTableViewCell::countText(const QString &count) {
    return count.toDouble() > 99 ? QStringLiteral("99+") : count;
}

void RecommendAttentionTableViewCell::fill(const RecommentUserInfo &info) {
    m_potraitImageView->setImageWithURL(QUrl(info.headimgurl),
                                        Image::named(QStringLiteral("基金达人以及其他默认头像"), QSize(45, 45)));
    m_userNameLB->setText(info.nickname);
    m_hotPointNumLB->setText(countText(info.publicCnt));
    m_fanceNumLB->setText(countText(info.fansCnt));
    m_attenBtn->setSelected(info.isAttention);
}

void RecommendAttentionTableViewCell::resizeEvent(QResizeEvent *event) {
    BaseCell::resizeEvent(event);
    // Keeps the button 15 from the right edge and centred in height: in a cell 375 by 65 it goes
    // to 296, 19.
    m_attenBtn->setGeometry(width() - 15 - 64, (height() - 27) / 2, 64, 27);
}
