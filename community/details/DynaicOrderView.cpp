/*
 * Draws one trade order as a single clickable card: the constructor sets the fixed looks, fill
 * puts an order in, and a resize places the parts. The fund text is built by showFund, which is
 * static so that other labels can use it too. Fund names and codes pass through OutsideText before
 * they are shown or put in the accessible name.
 */
#include "community/details/DynaicOrderView.h"

#include "community/models/DynameicModel.h"
#include "core/net/ReplyCodes.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"

#include <QLabel>

DynaicOrderView::DynaicOrderView(QWidget *parent)
    : Button(parent)
    , m_stateIcon(new ImageView(this))
    , m_nameLabel(new Label(this))
    , m_amountLabel(new Label(this))
    , m_timeLabel(new Label(this)) {
    m_stateIcon->setImage(Image::named(QStringLiteral("模拟买入"), QSize(20, 20)));
    m_nameLabel->setFont(Fonts::system(14));
    m_nameLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    m_amountLabel->setFont(Fonts::system(14));
    m_amountLabel->setStyleSheet(QStringLiteral("color: #fb9402;"));
    m_amountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_timeLabel->setFont(Fonts::system(12));
    m_timeLabel->setStyleSheet(QStringLiteral("color: #999999;"));
    // The children let mouse events through, so a click on the icon or a label still reaches the
    // card and is reported as tapped.
    for (QWidget *child : std::initializer_list<QWidget *>{m_stateIcon, m_nameLabel, m_amountLabel, m_timeLabel})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    setBackgroundColor(Utils::getHexColor(QStringLiteral("f5f5f5")));
    connect(this, &QAbstractButton::clicked, this, &DynaicOrderView::tapped);
}

void DynaicOrderView::showFund(QLabel *label, const QString &name, const QString &code) {
    const QString shownName = OutsideText::isolated(name);
    const QString shownCode = OutsideText::isolated(code);
    AttributedString attributed(QStringLiteral("%1(%2)").arg(shownName, shownCode));
    QTextCharFormat format;
    format.setForeground(Utils::getHexColor(QStringLiteral("999999")));
    format.setFont(Fonts::system(12));
    // The range begins after the name and takes in the code with its two brackets. It is counted
    // on the isolated strings, because those are what the text holds: sizes 3 and 6 give start 3
    // and length 8.
    attributed.addFormat({shownName.size(), shownCode.size() + 2}, format);
    // The colour and size travel as HTML, so the label has to read its text as rich text.
    label->setTextFormat(Qt::RichText);
    label->setText(attributed.toHtml());
}

void DynaicOrderView::fill(const DynameicOrder &order) {
    // Only a sale sets a picture here; a buy relies on the one from the constructor.
    const bool sale = ReplyCodes::as<ReplyCodes::OrderSide>(order.amount_type) == ReplyCodes::OrderSide::Sale;
    if (sale)
        m_stateIcon->setImage(Image::named(QStringLiteral("模拟卖出.png"), QSize(20, 20)));
    showFund(m_nameLabel, order.fund_name, order.fund_code);
    m_amountLabel->setText(Utils::toFormatPriceString(order.amount));
    // The time has no place in the layout below, so its label stays hidden.
    m_timeLabel->hide();
    // The mark says in a picture what the card is: the words say it too.
    setAccessibleName(QStringLiteral("%1 %2(%3) %4")
                          .arg(sale ? QStringLiteral("卖出") : QStringLiteral("买入"),
                               OutsideText::isolated(order.fund_name), OutsideText::isolated(order.fund_code),
                               m_amountLabel->text()));
}

void DynaicOrderView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_stateIcon->setGeometry(10, (height() - 20) / 2, 20, 20);
    // The name gets the space between icon and amount: on a card 300 wide it spans 38 to 190, and
    // the amount 190 to 290.
    m_nameLabel->setGeometry(38, 0, width() - 38 - 110, height());
    m_amountLabel->setGeometry(width() - 110, 0, 100, height());
}
