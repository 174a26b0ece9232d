/*
 * Places a hint on the left and a bordered button on the right at fixed positions. The button's
 * click is not handled here; the result page connects it when it creates the cell.
 */
#include "account/risk/RiskTestResultStyleOneCell.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

RiskTestResultStyleOneCell::RiskTestResultStyleOneCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_repeatRiskButton(new Button(QStringLiteral("重新测评"), this)) {
    auto *hint = new GrayLabel(this);
    hint->setFont(Fonts::system(14));
    hint->setText(QStringLiteral("情况有变化?可以随时重新测评"));
    hint->setGeometry(15, 0, 240, 65);
    // Measured from the window width, not the cell's: at a width of 375 the button starts at 280.
    // The 18 above and below its height of 29 centre it in the 65-high row the result page uses.
    m_repeatRiskButton->setGeometry(Window::Width - 15 - 80, 18, 80, 29);
    m_repeatRiskButton->setFont(Fonts::system(14));
    m_repeatRiskButton->setTitleColor(Utils::getHexColor(QStringLiteral("53a3ed")));
    m_repeatRiskButton->setBorder(1, Utils::getHexColor(QStringLiteral("53a3ed")));
    m_repeatRiskButton->setCornerRadius(4);
    m_repeatRiskButton->setFocusPolicy(Qt::TabFocus);
}
