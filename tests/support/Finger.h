#pragma once

#include <QPointer>
#include <QTest>
#include <QWidget>

// Touches as the window delivers them: to the deepest widget under the finger, which keeps every later event of
// the touch. Points are in `root`'s coordinates.
namespace Finger {

inline QWidget *under(QWidget *root, QPoint at)
{
    QWidget *child = root->childAt(at);
    return child ? child : root;
}

// A touch ends early when what it touched goes away under the finger.
inline void drag(QWidget *root, QPoint from, QPoint to, int steps = 8)
{
    QPointer<QWidget> target = under(root, from);
    const auto local = [&](QPoint p) { return target->mapFrom(root, p); };
    QTest::mousePress(target, Qt::LeftButton, {}, local(from));
    for (int i = 1; i <= steps && target; ++i)
        QTest::mouseMove(target, local(from + (to - from) * i / steps));
    if (target)
        QTest::mouseRelease(target, Qt::LeftButton, {}, local(to));
}

inline void tap(QWidget *root, QPoint at)
{
    QWidget *target = under(root, at);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(root, at));
}

} // namespace Finger
