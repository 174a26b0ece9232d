/*
 * Shows an article as a row with a picture, headline, category tag and time at fixed positions.
 * setArticle fills the children and stores the tag's width, then calls resizeEvent, which uses
 * that width to place the tag and the time beside it. The layout is meant for a row 100 points
 * high, with paintEvent filling the last half point as a divider.
 */
#include "home/funds/IndexFundTableViewCell2_x.h"

#include "core/toolbox/Utils.h"
#include "home/models/IndexArticleInfo.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"

#include <QPainter>
#include <QUrl>

#include <cmath>

const QString IndexFundTableViewCell2_x::Identifier = QStringLiteral("IndexFundTableViewCell2_x");

qreal IndexFundTableViewCell2_x::tagWidth(const QString &category) {
    return Utils::widthForText(category, 13, Fonts::system(12)) + 10;
}

IndexFundTableViewCell2_x::IndexFundTableViewCell2_x(QWidget *parent)
    : TableViewCell(Identifier, parent)
    , m_titleLB(new Label(this))
    , m_subTitleLB(new Label(this))
    , m_timeLB(new Label(this))
    , m_leftImageView(new ImageView(this)) {
    setSeparatorVisible(false);
    m_titleLB->setFont(Fonts::system(15));
    m_titleLB->setStyleSheet(QStringLiteral("color: #333333;"));
    m_titleLB->setWordWrap(true);
    m_titleLB->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_subTitleLB->setFont(Fonts::system(12));
    m_subTitleLB->setAlignment(Qt::AlignCenter);
    m_subTitleLB->setStyleSheet(
        QStringLiteral("color: #fb9402; border: 0.5px solid #fb9402; background: transparent;"));
    m_timeLB->setFont(Fonts::system(12));
    m_timeLB->setStyleSheet(QStringLiteral("color: #999999;"));
    m_timeLB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_leftImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
}

void IndexFundTableViewCell2_x::setArticle(const IndexArticleInfo &article) {
    m_titleLB->setText(article.title);
    m_timeLB->setText(article.add_time);
    m_subTitleLB->setText(article.category_name);
    // Stored before resizeEvent reads it, and rounded up so the text is not squeezed: 34.4 becomes
    // 35.
    m_subTitleWidthConstraint = int(std::ceil(tagWidth(article.category_name)));
    // Becomes the picture itself when there is no URL, so a reused cell drops its former image.
    const QPixmap placeholder = Image::named(QStringLiteral("缺省图片"), QSize(100, 75));
    if (article.img_url.isEmpty())
        m_leftImageView->setImage(placeholder);
    else
        m_leftImageView->setImageWithURL(QUrl(article.img_url), placeholder);
    resizeEvent(nullptr);
}

void IndexFundTableViewCell2_x::resizeEvent(QResizeEvent *) {
    m_leftImageView->setGeometry(15, 12, 100, 75);
    const int left = 127;
    m_titleLB->setGeometry(left, 12, width() - left - 15, 44);
    m_subTitleLB->setGeometry(left, 68, m_subTitleWidthConstraint, 17);
    // With width 375 and a tag of 35, the time starts at 170 and is 190 wide, ending 15 points
    // from the right edge. qMax keeps a long category from making the width negative.
    m_timeLB->setGeometry(left + m_subTitleWidthConstraint + 8, 68,
                          qMax(0, width() - left - m_subTitleWidthConstraint - 23), 17);
}

void IndexFundTableViewCell2_x::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(QRectF(0, 99.5, width(), 0.5), QColor(0xdedede));
}
