/*
 * Lays out two caption and number pairs, comments at the left and praises at the right, above a
 * strip image along the bottom edge. The captions are fixed at construction, the numbers come in
 * as finished strings through setCounts, and the geometry is worked out again on resize.
 */
#include "community/details/HotPointDetailHeaderTableViewCell.h"

#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/WhiteSurface.h"

#include <QLabel>

namespace {

// The colour is six hex digits without the hash sign, which is added here.
QLabel *label(QWidget *parent, const QString &text, const QString &colour) {
    auto *label = new Label(text, parent);
    label->setFont(Fonts::system(14));
    label->setStyleSheet(QStringLiteral("color: #%1;").arg(colour));
    return label;
}

} // namespace

HotPointDetailHeaderTableViewCell::HotPointDetailHeaderTableViewCell(QWidget *parent)
    : QWidget(parent)
    , m_criticalCaption(label(this, QStringLiteral("评论"), QStringLiteral("333333")))
    , m_criticalNumLB(label(this, QString(), QStringLiteral("53a3ed")))
    , m_praiseCaption(label(this, QStringLiteral("赞"), QStringLiteral("333333")))
    , m_praiseNumLB(label(this, QString(), QStringLiteral("53a3ed")))
    , m_lineImageView(new ImageView(this)) {
    WhiteSurface::apply(this);
    m_lineImageView->setImage(Image::named(QStringLiteral("评论线"), QSize(60, 6)));
}

void HotPointDetailHeaderTableViewCell::setCounts(const QString &comments, const QString &praises) {
    m_criticalNumLB->setText(comments);
    m_praiseNumLB->setText(praises);
}

// The praise pair hangs from the right edge: at a width of 375 its caption starts at 280 and its
// number runs from 300 to 360.
void HotPointDetailHeaderTableViewCell::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_criticalCaption->setGeometry(15, 6, 30, 22);
    m_criticalNumLB->setGeometry(45, 6, 60, 22);
    m_praiseCaption->setGeometry(width() - 95, 6, 16, 22);
    m_praiseNumLB->setGeometry(width() - 75, 6, 60, 22);
    m_lineImageView->setGeometry(0, height() - 6, width(), 6);
}
