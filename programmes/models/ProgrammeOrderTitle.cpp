/*
 * Joins a programme's name and its shortened serial, and gives the bare name when the serial is
 * empty.
 */
#include "programmes/models/ProgrammeOrderTitle.h"

#include "core/toolbox/OutsideText.h"

QString ProgrammeOrderTitle::of(const QString &name, const QString &orderSn) {
    return orderSn.isEmpty() ? name : OutsideText::join(QStringLiteral("%1%2"), name, orderSn.left(11));
}
