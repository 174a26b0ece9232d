#pragma once

#include <QString>

// How a bought programme order is named on the pages that list or show it.
namespace ProgrammeOrderTitle {

// The programme's name and the first 11 characters of the order's serial, a space between them so the serial does
// not run into the name.
QString of(const QString &name, const QString &orderSn);

} // namespace ProgrammeOrderTitle
