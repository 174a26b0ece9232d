#pragma once

#include <QString>

class QWidget;

// The empty state of the simulated-account lists: the "no result" picture with a line of text under it.
namespace EmptyResultView {

constexpr int Height = 260;

QWidget *create(const QString &text);

} // namespace EmptyResultView
