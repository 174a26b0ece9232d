#pragma once

#include "funds/charts/ChartScene.h"

class QPainter;

// Paints a chart scene; the one place where charts meet QPainter.
class ChartPainter {
public:
    static void paint(QPainter &painter, const ChartScene &scene);
    // The scene's items from `from` up to, not including, `to` (to the end when negative).
    static void paint(QPainter &painter, const ChartScene &scene, qsizetype from, qsizetype to = -1);
};
