/*
 * Runs a step function from 0 to 1 along an easing curve and then a done function, or calls both
 * before returning when no time is to pass.
 */
#include "platform/Animation.h"

#include <QEasingCurve>
#include <QVariantAnimation>

namespace {
bool instant = false;
}

bool Animation::isInstant() {
    return instant;
}

void Animation::setInstant(bool value) {
    instant = value;
}

QPointer<QVariantAnimation> Animation::run(QObject *context, int msec, Step step, Done done) {
    if (instant || msec <= 0) {
        if (step)
            step(1.0);
        if (done)
            done();
        // Callers get a null pointer here, which finish() accepts.
        return {};
    }
    // The context owns the animation: destroying it midway ends the steps, and done is not called.
    auto *animation = new QVariantAnimation(context);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(msec);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(animation, &QVariantAnimation::valueChanged, animation, [step](const QVariant &value) {
        if (step)
            step(value.toReal());
    });
    QObject::connect(animation, &QVariantAnimation::finished, animation, [done] {
        if (done)
            done();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

void Animation::finish(const QPointer<QVariantAnimation> &animation) {
    // Jumping to the end delivers the last step and then done.
    if (animation && animation->state() == QAbstractAnimation::Running)
        animation->setCurrentTime(animation->duration());
}
