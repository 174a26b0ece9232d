#pragma once

#include <QRect>

class QWidget;

// The drawdown explanation of a page: a container over the screen that fades in on demand and out from its close
// button. Fades may overlap (a tap during a fade); each one replaces the effect of the one before.
class MaxWithdrawFade {
public:
    // The explanation is made the first time it is shown, not with the page.
    static void show(QWidget *container, const QRect &area);

private:
    // Adds the explanation to the container once; its close button fades the container out.
    static void install(QWidget *container);
    static void fade(QWidget *container, bool in);
};
