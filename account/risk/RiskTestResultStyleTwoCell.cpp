/*
 * Prepares the result line, which is visible from the start, and a level bar with three marks,
 * which are not. The text of the line and the description below it are filled in by the result
 * page.
 */
#include "account/risk/RiskTestResultStyleTwoCell.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

RiskTestResultStyleTwoCell::RiskTestResultStyleTwoCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_resultLabel(new Label(this))
    , m_riskProcBack(new QWidget(this))
    , m_riskProc(new QWidget(m_riskProcBack))
    , m_lowLabel(new GrayLabel(this))
    , m_middleLabel(new GrayLabel(this))
    , m_highLabel(new GrayLabel(this)) {
    m_resultLabel->setFont(Fonts::system(17));
    m_resultLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    m_resultLabel->setGeometry(15, 12, 300, 26);
    m_riskProcBack->setStyleSheet(QStringLiteral("background: #dedede; border-radius: 3px;"));
    m_riskProc->setStyleSheet(QStringLiteral("background: #ef443b; border-radius: 3px;"));
    // Hides the red bar as well, since that is its child. The bars and marks get no geometry here,
    // so a caller that shows them has to place them too.
    m_riskProcBack->hide();
    const QList<std::pair<GrayLabel *, QString>> marks{
        {m_lowLabel, QStringLiteral("低")}, {m_middleLabel, QStringLiteral("中")}, {m_highLabel, QStringLiteral("高")}};
    for (const auto &[label, text] : marks) {
        label->setText(text);
        label->setFont(Fonts::system(12));
        label->hide();
    }
}
