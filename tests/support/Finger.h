#pragma once

#include <QPointer>
#include <QTest>
#include <QWidget>

// Touches as the window delivers them: to the deepest widget under the finger, which keeps every later event of
// the touch. Points are in `root`'s coordinates.
namespace Finger {

inline QWidget *under(QWidget *root, QPoint at) {
    QWidget *child = root->childAt(at);
    return child ? child : root;
}

// A touch ends early when what it touched, or the popup or dialog it began on, goes away under the finger. The
// touched widget keeps the touch when it moves to another parent, so points go through the screen.
inline void drag(QWidget *root, QPoint from, QPoint to, int steps = 8) {
    const QPointer<QWidget> surface = root;
    QPointer<QWidget> target = under(root, from);
    const auto local = [&](QPoint p) { return target->mapFromGlobal(surface->mapToGlobal(p)); };
    QTest::mousePress(target, Qt::LeftButton, {}, local(from));
    for (int i = 1; i <= steps && target && surface; ++i)
        QTest::mouseMove(target, local(from + (to - from) * i / steps));
    if (target && surface)
        QTest::mouseRelease(target, Qt::LeftButton, {}, local(to));
}

inline void tap(QWidget *root, QPoint at) {
    QWidget *target = under(root, at);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(root, at));
}

} // namespace Finger
