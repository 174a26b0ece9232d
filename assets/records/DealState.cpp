/*
 * Turns the order's `isFinish` text into a ReplyCodes::Confirmation and answers from that, so the
 * two queries and apply() judge one value alike. OrderProgress calls the queries; apply() writes
 * straight into a label.
 */
#include "assets/records/DealState.h"

#include "core/net/ReplyCodes.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"

#include <QLabel>

namespace DealState {

using ReplyCodes::Confirmation;

bool isCancelled(const QString &isFinish) {
    return ReplyCodes::as<Confirmation>(isFinish) == Confirmation::Cancelled;
}

bool isFailedOrCancelled(const QString &isFinish) {
    const Confirmation state = ReplyCodes::as<Confirmation>(isFinish);
    return state == Confirmation::Cancelled || state == Confirmation::Failed;
}

void apply(const QString &isFinish, QLabel *label) {
    QString colour;
    switch (ReplyCodes::as<Confirmation>(isFinish)) {
    case Confirmation::Failed:
        label->setText(QStringLiteral("交易失败"));
        colour = QStringLiteral("999999");
        break;
    case Confirmation::Cancelled:
        label->setText(QStringLiteral("已撤销"));
        colour = QStringLiteral("999999");
        break;
    case Confirmation::Confirming:
        label->setText(QStringLiteral("确认中"));
        break;
    case Confirmation::Confirmed:
        label->setText(QStringLiteral("确认成功"));
        colour = QStringLiteral("3fae30");
        break;
    // Returning here, before the colour step, leaves both text and colour of the label alone.
    default:
        return;
    }
    // Confirming sets no colour, so the label keeps the one it had.
    if (colour.isEmpty())
        return;
    // A ColouredLabel takes the colour through its setter; for another label this replaces the
    // whole style sheet.
    if (auto *coloured = qobject_cast<ColouredLabel *>(label))
        coloured->setTextColor(Utils::getHexColor(colour));
    else
        label->setStyleSheet(QStringLiteral("color: #%1;").arg(colour));
}

} // namespace DealState
