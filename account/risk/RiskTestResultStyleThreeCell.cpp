/*
 * Lays out a title at the left and a disclosure mark at the right, with the mark hidden until
 * setDisclosure() turns it on.
 */
#include "account/risk/RiskTestResultStyleThreeCell.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"

#include <QHBoxLayout>

RiskTestResultStyleThreeCell::RiskTestResultStyleThreeCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_titleLabel(new BlackLabel(this))
    , m_chevron(new GrayLabel(this)) {
    m_titleLabel->setFont(Fonts::system(15));
    m_chevron->setText(QStringLiteral("›"));
    m_chevron->setFont(Fonts::system(20));
    m_chevron->hide();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(15, 0, 15, 0);
    row->addWidget(m_titleLabel);
    // The stretch takes up the free width, which keeps the title left and pushes the mark to the
    // right margin.
    row->addStretch();
    row->addWidget(m_chevron);
}

void RiskTestResultStyleThreeCell::setDisclosure(bool shown) {
    m_chevron->setVisible(shown);
}
