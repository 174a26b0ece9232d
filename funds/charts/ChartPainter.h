#pragma once

#include "funds/charts/ChartScene.h"

class QPainter;

// Paints a chart scene; the one place where charts meet QPainter.
class ChartPainter {
public:
    static void paint(QPainter &painter, const ChartScene &scene);
};
