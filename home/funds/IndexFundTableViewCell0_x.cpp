/*
 * Draws a fund row in one of two layouts, fixed at construction by the tall flag: 60 points high
 * with the discount, or 160 points high with tags, description and a question-mark button.
 * setRecommendedFund serves the short layout and setSubjectFund the tall one; both fill the child
 * labels and then call resizeEvent directly to place them. paintEvent adds the bottom line and, on
 * tall cells, the two captions. A width of zero is treated as 375 points.
 */
#include "home/funds/IndexFundTableViewCell0_x.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "funds/charts/PercentLB.h"
#include "home/models/IndexFundInfo.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <QPainter>

// The layouts have separate reuse identifiers because m_tall cannot change once a cell is built;
// under a shared one, a short cell could be dequeued for a tall row.
const QString IndexFundTableViewCell0_x::Identifier = QStringLiteral("IndexFundTableViewCell0_x");
const QString IndexFundTableViewCell0_x::TallIdentifier = QStringLiteral("IndexFundTableViewCell0_x.tall");

namespace {
QLabel *label(QWidget *parent, int size, const char *colour) {
    auto *label = new Label(parent);
    label->setFont(Fonts::system(size));
    label->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(colour)));
    return label;
}
} // namespace

QList<QRectF> IndexFundTableViewCell0_x::tagFrames(const QStringList &tags, qreal screenWidth) {
    QList<QRectF> frames;
    qreal x = 15;
    for (const QString &tag : tags) {
        const qreal width = Utils::widthForText(tag, 13, Fonts::system(12)) + 10;
        // On a screen of 375 the limit is 360: a tag 60 wide spans 15 to 75, and the next starts
        // at 97 and may be up to 263 wide. Stopping at the first misfit makes the result a prefix
        // of tags, so frame i belongs to tag i.
        if (x + width > screenWidth - 15)
            break;
        frames.append(QRectF(x, 11, width, 17));
        x += width + 22;
    }
    return frames;
}

IndexFundTableViewCell0_x::IndexFundTableViewCell0_x(bool tall, QWidget *parent)
    : BaseCell(tall ? TallIdentifier : Identifier, parent)
    , m_tall(tall)
    , m_fundNameLB(label(this, 15, "333333"))
    , m_fundCodeLB(label(this, 12, "999999"))
    , m_yearProfitLB(new PercentLB(this))
    , m_maxWithDrawLB(new RedLabel(this))
    , m_tagContainer(new QWidget(this))
    , m_descritionLB(label(this, 13, "666666"))
    , m_discountLabel(label(this, 11, "fb9402")) {
    setSeparatorVisible(false);
    m_yearProfitLB->setFont(Fonts::system(tall ? 18 : 15));
    m_yearProfitLB->setAlignment(Qt::AlignCenter);
    m_maxWithDrawLB->setFont(Fonts::system(tall ? 18 : 15));
    m_maxWithDrawLB->setAlignment(Qt::AlignCenter);
    m_descritionLB->setWordWrap(true);
    m_discountLabel->setAlignment(Qt::AlignCenter);
    m_discountLabel->setStyleSheet(
        QStringLiteral("color: #fb9402; border: 0.5px solid #fb9402; border-radius: 2px; background: transparent;"));
    // On short cells m_maxWithDrawButton stays null, and resizeEvent returns before it would touch
    // it. The discount is hidden because setSubjectFund does not fill it.
    if (tall) {
        m_maxWithDrawButton = new Button(this);
        m_maxWithDrawButton->setImage(Image::named(QStringLiteral("问号"), QSize(14, 14)));
        m_maxWithDrawButton->setAccessibleName(QStringLiteral("问号"));
        connect(m_maxWithDrawButton, &Button::clicked, this, [this] { btnAction(m_maxWithDrawButton); });
        m_discountLabel->hide();
    }
}

void IndexFundTableViewCell0_x::setRecommendedFund(const IndexFundInfo &fund) {
    m_fundNameLB->setText(fund.fund_name);
    m_fundCodeLB->setText(fund.fund_code);
    m_yearProfitLB->setText(fund.year_income);
    m_maxWithDrawLB->setText(fund.maxinum + QLatin1Char('%'));
    m_maxWithDrawLB->zero();
    m_discountLabel->setText(QStringLiteral("买入费率%1折").arg(fund.discount));
    m_discountLabel->adjustSize();
    // Run by hand because new text does not resize the cell, while the discount's width follows
    // its text. The handler ignores its argument, so null will do.
    resizeEvent(nullptr);
}

void IndexFundTableViewCell0_x::setSubjectFund(const IndexFundInfo &fund) {
    m_fundNameLB->setText(fund.fund_name);
    m_fundCodeLB->setText(fund.fund_code);
    m_yearProfitLB->setText(fund.year_income);
    m_maxWithDrawLB->setText(fund.maxinum);
    m_maxWithDrawLB->zero();
    m_descritionLB->setText(fund.describe);
    // A reused cell still holds the tags of its former fund.
    qDeleteAll(m_tags);
    m_tags.clear();
    // Splitting an empty string would yield one empty name, and so a blank tag.
    const QStringList names = fund.tags.isEmpty() ? QStringList() : fund.tags.split(QLatin1Char(','));
    const QList<QRectF> frames = tagFrames(names, width() > 0 ? width() : 375);
    for (int i = 0; i < frames.size(); ++i) {
        auto *tag = new OrangeLabel(m_tagContainer);
        tag->setFont(Fonts::system(12));
        tag->setAlignment(Qt::AlignCenter);
        tag->setText(names.at(i));
        tag->setStyleSheet(QStringLiteral("border: 0.5px solid #fb9402; background: transparent;"));
        tag->setGeometry(frames.at(i).toRect());
        // A child created under a parent that is already visible stays hidden until shown.
        tag->show();
        m_tags.append(tag);
    }
    resizeEvent(nullptr);
}

void IndexFundTableViewCell0_x::resizeEvent(QResizeEvent *) {
    const int w = width() > 0 ? width() : 375;
    if (!m_tall) {
        // At width 375 the name ends at 187, the return spans 187 to 280 and the drawdown 281 to
        // 364.
        m_fundNameLB->setGeometry(15, 10, w / 2 - 15, 22);
        m_fundCodeLB->setGeometry(15, 33, 60, 16);
        m_discountLabel->move(80, 33);
        m_discountLabel->resize(m_discountLabel->sizeHint().width() + 6, 16);
        m_yearProfitLB->setGeometry(w / 2, 0, w / 4, height());
        m_maxWithDrawLB->setGeometry(w * 3 / 4, 0, w / 4 - 10, height());
        return;
    }
    m_tagContainer->setGeometry(0, 0, w, 36);
    m_fundNameLB->setGeometry(15, 36, w - 30, 22);
    m_fundCodeLB->setGeometry(15, 60, w - 30, 16);
    m_yearProfitLB->setGeometry(15, 78, w / 2 - 15, 24);
    m_maxWithDrawLB->setGeometry(w / 2, 78, w / 2 - 30, 24);
    m_maxWithDrawButton->setGeometry(w - 30, 79, 22, 22);
    m_descritionLB->setGeometry(15, 120, w - 30, 36);
}

void IndexFundTableViewCell0_x::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const qreal bottom = m_tall ? 159.5 : 59.5;
    painter.fillRect(QRectF(0, bottom, width(), 0.5), QColor(0xdedede));
    if (m_tall) {
        painter.setFont(Fonts::system(11));
        painter.setPen(QColor(0x999999));
        // The captions repeat the horizontal spans of the two value labels, so a change to those
        // widths in resizeEvent has to be made here too.
        painter.drawText(QRectF(15, 104, width() / 2.0 - 15, 12), Qt::AlignCenter, QStringLiteral("年化收益"));
        painter.drawText(QRectF(width() / 2.0, 104, width() / 2.0 - 30, 12), Qt::AlignCenter,
                         QStringLiteral("最大回撤"));
    }
}
