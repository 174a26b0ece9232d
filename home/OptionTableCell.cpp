/*
 * Fills one watch-list row from an OptionFundModel and places its four labels by hand. The
 * constructor sets the fonts, text colours and alignment that stay the same from item to item,
 * while setItem puts in the texts and stores the programme flag, which resizeEvent reads to choose
 * a one-line or two-line left side.
 */
#include "home/OptionTableCell.h"

#include "core/toolbox/Utils.h"
#include "funds/charts/PercentLB.h"
#include "home/models/OptionFundModel.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

const QString OptionTableCell::Identifier = QStringLiteral("OptionTableCell");

OptionTableCell::OptionTableCell(QWidget *parent)
    : TableViewCell(Identifier, parent)
    , m_numberLabel(new Label(this))
    , m_nameLabel(new Label(this))
    , m_value1Label(new Label(this))
    , m_value2Label(new PercentLB(this)) {
    m_nameLabel->setFont(Fonts::system(15));
    m_nameLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    m_numberLabel->setFont(Fonts::system(12));
    m_numberLabel->setStyleSheet(QStringLiteral("color: #999999;"));
    m_value1Label->setFont(Fonts::system(15));
    m_value1Label->setStyleSheet(QStringLiteral("color: #333333;"));
    m_value1Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_value2Label->setFont(Fonts::system(15));
    m_value2Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void OptionTableCell::setItem(const OptionFundModel &item, bool programme, bool monthlyChange) {
    m_programme = programme;
    m_numberLabel->setVisible(!programme);
    m_numberLabel->setText(item.code);
    m_nameLabel->setText(item.name);
    m_value1Label->setText(programme ? QStringLiteral("%1%").arg(Utils::toFormatPriceString(item.year_rate))
                                     : Utils::toFormatPrice4String(item.fund_net));
    m_value2Label->setText(monthlyChange ? item.month_rise : item.last_rise);
    // A reused cell may keep its size and get no resize event while changing between fund and
    // programme, so the layout is run by hand; resizeEvent ignores its argument, so null will do.
    resizeEvent(nullptr);
}

void OptionTableCell::resizeEvent(QResizeEvent *) {
    const int valueWidth = 90;
    // At width 375 the name gets 375 - 15 - 180 - 25 = 155 and ends at 170, where the first value
    // column starts; a very narrow cell gives 0, not a negative width.
    const int nameWidth = qMax(0, width() - 15 - 2 * valueWidth - 25);
    if (m_programme) {
        m_nameLabel->setGeometry(15, 0, nameWidth, height());
    } else {
        m_nameLabel->setGeometry(15, 10, nameWidth, 22);
        m_numberLabel->setGeometry(15, 33, nameWidth, 16);
    }
    m_value1Label->setGeometry(width() - 15 - 2 * valueWidth - 10, 0, valueWidth, height());
    m_value2Label->setGeometry(width() - 15 - valueWidth, 0, valueWidth, height());
}
