#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QVariantAnimation;

// Eased transitions (pushes, fades). Tests switch them to instant, so every transition ends before the call returns.
class Animation {
public:
    static bool isInstant();
    static void setInstant(bool instant);

    using Step = std::function<void(qreal progress)>;
    using Done = std::function<void()>;

    // Calls `step` with progress 0..1 over `msec`, then `done`; both at once when instant or `msec` is 0.
    // The returned animation can be finished early with finish().
    static QPointer<QVariantAnimation> run(QObject *context, int msec, Step step, Done done = {});
    static void finish(const QPointer<QVariantAnimation> &animation);
};
