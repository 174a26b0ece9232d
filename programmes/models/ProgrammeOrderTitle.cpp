#include "programmes/models/ProgrammeOrderTitle.h"

QString ProgrammeOrderTitle::of(const QString &name, const QString &orderSn) {
    return orderSn.isEmpty() ? name : name + QLatin1Char(' ') + orderSn.left(11);
}
