/*
 * Builds the three labels and a hairline once, then places the labels at each resize. Texts are
 * left to the page that creates the cell.
 */
#include "assets/cash/DemandRecordCell.h"

#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/SepratorLines.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

DemandRecordCell::DemandRecordCell(QWidget *parent)
    : TableViewCell(QStringLiteral("DemandRecordCell"), parent) {
    // The built-in separator is switched off because the cell draws its own line below.
    setSeparatorVisible(false);
    m_nameLabel = new BlackLabel(this);
    m_nameLabel->setFont(Fonts::system(15));
    m_timeLabel = new GrayLabel(this);
    m_timeLabel->setFont(Fonts::system(12));
    m_amountLabel = new RedLabel(this);
    m_amountLabel->setFont(Fonts::system(17));
    m_amountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *line = new SepratorLineHorizontal(this);
    // At y 54 the line fills the last pixel row of the 55 high row that DemandRecordViewController
    // asks for.
    line->setGeometry(15, 54, Window::Width, 1);
}

void DemandRecordCell::resizeEvent(QResizeEvent *event) {
    TableViewCell::resizeEvent(event);
    m_nameLabel->setGeometry(15, 8, 200, 20);
    m_timeLabel->setGeometry(15, 31, 200, 16);
    // Anchored to the right edge with a 15 pixel margin: at width 375 it spans 200 to 360.
    m_amountLabel->setGeometry(width() - 175, 0, 160, 54);
}
