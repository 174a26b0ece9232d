/*
 * Shows and hides a container by animating an opacity effect set on it. Fading in and out share
 * one routine, and the container is hidden only once a fade out has ended undisturbed.
 */
#include "funds/detail/MaxWithdrawFade.h"

#include "funds/detail/MaxWithdrawView.h"
#include "platform/Animation.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>

namespace {
constexpr int FadeDuration = 300;
} // namespace

void MaxWithdrawFade::install(QWidget *container) {
    if (!container->findChildren<MaxWithdrawView *>().isEmpty())
        return;
    auto *explanation = new MaxWithdrawView(container);
    explanation->setGeometry(container->rect());
    QPointer<QWidget> guard = container;
    explanation->setDismissProcess([guard](int) {
        if (guard)
            fade(guard, false);
    });
}

void MaxWithdrawFade::show(QWidget *container, const QRect &area) {
    // Comes before install, which sizes a new explanation from the container's rect.
    container->setGeometry(area);
    install(container);
    container->raise();
    container->show();
    fade(container, true);
}

void MaxWithdrawFade::fade(QWidget *container, bool in) {
    // The container deletes the effect it replaces, so a fade holds its own effect weakly.
    QPointer<QGraphicsOpacityEffect> effect = new QGraphicsOpacityEffect(container);
    effect->setOpacity(in ? 0 : 1);
    container->setGraphicsEffect(effect);
    QPointer<QWidget> guard = container;
    Animation::run(
        container, FadeDuration,
        [effect, in](qreal t) {
            if (effect)
                effect->setOpacity(in ? t : 1 - t);
        },
        [guard, effect, in] {
            // A later fade has set its own effect; going on would remove that one, or hide a
            // container that is fading in again.
            if (!guard || guard->graphicsEffect() != effect)
                return;
            // Also deletes the effect, so the container is painted directly again.
            guard->setGraphicsEffect(nullptr);
            if (!in)
                guard->hide();
        });
}
