/*
 * Builds the amount row from a fixed caption and a frameless edit field, both owned by the cell
 * and placed by hand on each resize.
 */
#include "trading/cash/ChargeCells.h"

#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QLabel>
#include <QLineEdit>

ChargeTableViewCell0_1::ChargeTableViewCell0_1(const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(reuseIdentifier, parent)
    , m_amountValueTF(new QLineEdit(this)) {
    auto *title = new Label(QStringLiteral("金额"), this);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(Fonts::system(15));
    title->setStyleSheet(QStringLiteral("color: #333333;"));
    m_amountValueTF->setFont(Fonts::system(15));
    m_amountValueTF->setFrame(false);
    m_amountValueTF->setPlaceholderText(QStringLiteral("请输入金额"));
    m_amountValueTF->setClearButtonEnabled(true);
}

void ChargeTableViewCell0_1::resizeEvent(QResizeEvent *) {
    // The caption has no member, so it is found by the object name given in the constructor; the
    // two strings must match.
    findChild<QLabel *>(QStringLiteral("title"))->setGeometry(15, 0, 60, height());
    m_amountValueTF->setGeometry(80, 0, width() - 95, height());
}
