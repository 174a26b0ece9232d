/*
 * Builds the rows for paying money out and for showing a transfer's result. Each constructor makes
 * its labels, field or button as children of the cell and sets their look, leaving the changing
 * texts to the caller through the getters. Each resizeEvent() then places them from fixed margins
 * and the current width.
 */
#include "trading/cash/WithDrawCells.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QLabel>
#include <QLineEdit>

WithDrawTableViewCell0_0::WithDrawTableViewCell0_0(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_amountLabel(new Label(this))
    , m_balanceLabel(new BlackLabel(this)) {
    auto *caption = new Label(QStringLiteral("可转出金额(元)"), this);
    caption->setObjectName(QStringLiteral("caption"));
    caption->setFont(Fonts::system(12));
    caption->setStyleSheet(QStringLiteral("color: #999999;"));
    m_amountLabel->setFont(Fonts::system(24));
    m_amountLabel->setStyleSheet(QStringLiteral("color: #ef443b;"));
    m_balanceLabel->setFont(Fonts::system(12));
    m_balanceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void WithDrawTableViewCell0_0::resizeEvent(QResizeEvent *) {
    // Looked up by the object name set in the constructor, as the caption has no member; both
    // strings must stay the same.
    findChild<QLabel *>(QStringLiteral("caption"))->setGeometry(15, 8, 150, 16);
    m_amountLabel->setGeometry(15, 28, 200, 32);
    // 165 is the label's width of 150 plus the right margin of 15.
    m_balanceLabel->setGeometry(width() - 165, 28, 150, 32);
}

WithDrawTableViewCell1_0::WithDrawTableViewCell1_0(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_leftTitleLB(new BlackLabel(this))
    , m_rightTitleLB(new BlackLabel(this)) {
    m_leftTitleLB->setText(QStringLiteral("到账银行卡"));
    m_leftTitleLB->setFont(Fonts::system(15));
    m_rightTitleLB->setFont(Fonts::system(15));
    m_rightTitleLB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void WithDrawTableViewCell1_0::resizeEvent(QResizeEvent *) {
    m_leftTitleLB->setGeometry(15, 0, 100, height());
    // Starts where the left title ends, at 115, and stops 15 short of the edge: 115 and 15 make
    // the 130.
    m_rightTitleLB->setGeometry(115, 0, width() - 130, height());
}

WithDrawTableViewCell1_1::WithDrawTableViewCell1_1(const QString &reuseIdentifier, QWidget *parent)
    : BaseCell(reuseIdentifier, parent)
    , m_amountTF(new QLineEdit(this))
    , m_drawAllBtn(new Button(QStringLiteral("全部"), this)) {
    m_amountTF->setFont(Fonts::system(15));
    m_amountTF->setFrame(false);
    m_drawAllBtn->setTag(1);
    m_drawAllBtn->setCornerRadius(3);
    m_drawAllBtn->setFont(Fonts::system(12));
    m_drawAllBtn->setTitleColor(QColor(0x53, 0xa3, 0xed));
    m_drawAllBtn->setBorder(1, QColor(0x53, 0xa3, 0xed));
    // The cell does not fill in the amount itself; it passes the button to btnAction(), where the
    // tag can tell it apart.
    connect(m_drawAllBtn, &Button::clicked, this, [this] { btnAction(m_drawAllBtn); });
}

void WithDrawTableViewCell1_1::resizeEvent(QResizeEvent *) {
    // At a width of 375 the field runs from 15 to 300 and the button from 310 to 360, leaving a
    // gap of 10 and a margin of 15.
    m_amountTF->setGeometry(15, 0, width() - 90, height());
    m_drawAllBtn->setGeometry(width() - 65, (height() - 25) / 2, 50, 25);
}

ChargeResultCell::ChargeResultCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_nameLabel(new Label(this))
    , m_amountLabel(new Label(this))
    , m_timeLabel(new Label(this)) {
    m_nameLabel->setFont(Fonts::system(15));
    m_nameLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    m_amountLabel->setFont(Fonts::system(15));
    m_amountLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    m_amountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_timeLabel->setFont(Fonts::system(12));
    m_timeLabel->setStyleSheet(QStringLiteral("color: #999999;"));
}

void ChargeResultCell::resizeEvent(QResizeEvent *) {
    // The name and the amount share the line from 6 to 30, and the time runs below it from 30 to
    // 48, which fits the 55-high rows of ChargeResultViewController.
    m_nameLabel->setGeometry(15, 6, 150, 24);
    m_timeLabel->setGeometry(15, 30, width() - 30, 18);
    m_amountLabel->setGeometry(width() - 215, 6, 200, 24);
}
