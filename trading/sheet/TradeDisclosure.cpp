/*
 * Holds the disclosure text and builds the label that shows it in a given frame, as a child of the
 * given parent.
 */
#include "trading/sheet/TradeDisclosure.h"

#include "core/toolbox/Utils.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QLabel>

const QString TradeDisclosure::Text =
    QStringLiteral("本交易由基金销售机构Tessaline财富管理公司提供\n基金销售资格证书:000000000");

QLabel *TradeDisclosure::label(QWidget *parent, const QRect &frame) {
    auto *label = new Label(Text, parent);
    label->setGeometry(frame);
    label->setFont(Fonts::system(12));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #999999; background: transparent;"));
    // Qt keeps a child hidden when it is added to a parent already on screen, until it is shown
    // explicitly.
    label->show();
    return label;
}
