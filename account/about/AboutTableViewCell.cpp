/*
 * Builds a complete row in a horizontal layout, with the icon and text already filled in; the page
 * changes them through the accessors.
 */
#include "account/about/AboutTableViewCell.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"

#include <QHBoxLayout>

AboutTableViewCell::AboutTableViewCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_titleLB(new BlackLabel(this))
    , m_leftImageView(new ImageView(this))
    , m_chevron(new GrayLabel(this)) {
    m_leftImageView->setFixedSize(22, 22);
    m_leftImageView->setImage(Image::named(QStringLiteral("关于-微信"), QSize(22, 22)));
    m_titleLB->setFont(Fonts::system(15));
    m_titleLB->setText(QStringLiteral("官方微信:Orbelune理财"));
    m_chevron->setText(QStringLiteral("›"));
    m_chevron->setFont(Fonts::system(20));
    // A row that opens nothing shows no mark unless setDisclosure(true) is called. While hidden,
    // the mark takes no room in the layout, and the title, the one stretching item, fills the
    // space.
    m_chevron->hide();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(15, 0, 15, 0);
    row->setSpacing(12);
    row->addWidget(m_leftImageView);
    row->addWidget(m_titleLB, 1);
    row->addWidget(m_chevron);
}

void AboutTableViewCell::setDisclosure(bool shown) {
    m_chevron->setVisible(shown);
}
