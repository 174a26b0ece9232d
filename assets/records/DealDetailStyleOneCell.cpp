/*
 * Lays out one order row from child widgets that the constructor creates and styles once. The
 * owner fills in the texts through the getters and the picture through setStateIconName, while
 * resizeEvent alone decides positions, from the current width.
 */
#include "assets/records/DealDetailStyleOneCell.h"

#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"

const QString DealDetailStyleOneCell::DefaultIcon = QStringLiteral("交易记录-默认");

DealDetailStyleOneCell::DealDetailStyleOneCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_programNameLabel(new BlackLabel(this))
    , m_stateIcon(new ImageView(this))
    , m_timeLabel(new GrayLabel(this))
    , m_amountLabel(new BlackLabel(this))
    , m_stateLabel(new RedLabel(this)) {
    m_programNameLabel->setFont(Fonts::system(15));
    m_timeLabel->setFont(Fonts::system(12));
    m_amountLabel->setFont(Fonts::system(15));
    m_amountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stateLabel->setFont(Fonts::system(12));
    m_stateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stateLabel->setTextColor(QColor(0xfb9402));
    // Gives the row a picture from the start, so an order whose kind is not recognised still shows
    // one, with no words for it.
    setStateIconName(DefaultIcon, QString());
}

void DealDetailStyleOneCell::setStateIconName(const QString &name, const QString &words) {
    m_stateIconName = name;
    m_stateIcon->setImage(Image::named(name, QSize(30, 30)));
    m_stateIcon->setAccessibleName(words);
}

void DealDetailStyleOneCell::resizeEvent(QResizeEvent *) {
    m_stateIcon->setGeometry(15, 22, 30, 30);
    const int textX = 57;
    // At a width of 375, right is 360: the name runs from 57 to 230, where the amount begins, and
    // the time ends at 260, where the state begins. The widths subtracted from the left labels
    // must match those of the right ones.
    const int right = width() - 15;
    m_programNameLabel->setGeometry(textX, 14, right - textX - 130, 24);
    m_timeLabel->setGeometry(textX, 42, right - textX - 100, 18);
    m_amountLabel->setGeometry(right - 130, 14, 130, 24);
    m_stateLabel->setGeometry(right - 100, 42, 100, 18);
}
