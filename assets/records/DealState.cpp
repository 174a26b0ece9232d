#include "assets/records/DealState.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"

#include <QLabel>

namespace DealState {

int value(const QString &isFinish) {
    return isFinish.trimmed().toInt();
}

bool isFailedOrCancelled(const QString &isFinish) {
    const int state = value(isFinish);
    return state == -1 || state == -2;
}

void apply(const QString &isFinish, QLabel *label) {
    QString colour;
    switch (value(isFinish)) {
    case -2:
        label->setText(QStringLiteral("交易失败"));
        colour = QStringLiteral("999999");
        break;
    case -1:
        label->setText(QStringLiteral("已撤销"));
        colour = QStringLiteral("999999");
        break;
    case 0:
        label->setText(QStringLiteral("确认中"));
        break;
    case 1:
        label->setText(QStringLiteral("确认成功"));
        colour = QStringLiteral("3fae30");
        break;
    default:
        return;
    }
    if (colour.isEmpty())
        return;
    if (auto *coloured = qobject_cast<ColouredLabel *>(label))
        coloured->setTextColor(Utils::getHexColor(colour));
    else
        label->setStyleSheet(QStringLiteral("color: #%1;").arg(colour));
}

} // namespace DealState
