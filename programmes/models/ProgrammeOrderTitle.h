#pragma once

#include <QString>

// How a bought programme order is named on the pages that list or show it.
namespace ProgrammeOrderTitle {

// The programme's name directly followed by the first 11 characters of the order's serial ("组合1PO201605010").
// Each stands in its own isolate, which keeps the serial from running into the name without a blank.
QString of(const QString &name, const QString &orderSn);

} // namespace ProgrammeOrderTitle
