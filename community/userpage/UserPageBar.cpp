#include "community/userpage/UserPageBar.h"

#include "community/models/OtherAccount.h"
#include "community/relations/RelationCode.h"
#include "community/userpage/AttentionUserTableViewCell.h"
#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/Covering.h"
#include "platform/FilledSurface.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>

UserPageBar::UserPageBar(QWidget *screen)
    : QObject(screen)
    , m_backdrop(new QWidget(screen))
    , m_titleLB(new Label(m_backdrop))
    , m_backButton(new Button(screen))
    , m_followButton(new Button(screen)) {
    // Though clear until the page scrolls, it takes the taps over the top of the page, and the keys.
    Covering::setShade(m_backdrop);
    m_backdrop->setAutoFillBackground(true);
    FilledSurface::apply(m_backdrop, QColor(0x2b3a4e));
    auto *effect = new QGraphicsOpacityEffect(m_backdrop);
    effect->setOpacity(0);
    m_backdrop->setGraphicsEffect(effect);
    // The title belongs to the bar's backdrop: it shows once the profile has scrolled away.
    m_titleLB->setFont(Fonts::system(17));
    m_titleLB->setStyleSheet(QStringLiteral("color: white;"));
    m_titleLB->setAlignment(Qt::AlignCenter);
    m_titleLB->setTextFormat(Qt::PlainText);
    m_backButton->setImage(Image::named(QStringLiteral("back_icon_1"), QSize(12, 20)));
    m_backButton->setAccessibleName(QStringLiteral("返回"));
}

void UserPageBar::layout(int width) {
    m_backdrop->setGeometry(0, 0, width, Height);
    m_titleLB->setGeometry(60, 20, width - 120, 44);
    m_backButton->setGeometry(0, 20, 50, 44);
    m_followButton->setGeometry(width - 90, 28, 80, 28);
    for (QWidget *top : {m_backdrop, static_cast<QWidget *>(m_backButton), static_cast<QWidget *>(m_followButton)})
        top->raise();
}

void UserPageBar::show(const OtherAccount &account) {
    setTitle(account.nickname);
    const QString follow = AttentionUserTableViewCell::matchRightTitleInt(account.is_follow);
    m_followButton->setBackgroundImage(follow.isEmpty() ? QPixmap() : Image::named(follow, {80, 28}));
    // The picture shows the relation in words.
    m_followButton->setAccessibleName(RelationCode::spokenName(follow));
}

void UserPageBar::setTitle(const QString &title) {
    m_titleLB->setText(title);
}

void UserPageBar::setOpaque(bool opaque) {
    if (opaque) {
        m_backdrop->raise();
        m_backButton->raise();
    }
    if (m_opaque == opaque)
        return;
    m_opaque = opaque;
    // The profile that ends the failure shows from its top, where the bar is clear.
    m_fadeTarget = opaque ? 1 : 0;
    static_cast<QGraphicsOpacityEffect *>(m_backdrop->graphicsEffect())->setOpacity(m_fadeTarget);
}

// The bar is clear over the profile and opaque once the profile has scrolled away.
void UserPageBar::fade(qreal offset) {
    if (m_opaque)
        return;
    auto *effect = static_cast<QGraphicsOpacityEffect *>(m_backdrop->graphicsEffect());
    const qreal target = offset > 130 ? 1 : 0;
    if (m_fadeTarget == target)
        return;
    m_fadeTarget = target;
    const qreal from = effect->opacity();
    QPointer<QGraphicsOpacityEffect> guard(effect);
    Animation::run(this, 300, [guard, from, target](qreal progress) {
        if (guard)
            guard->setOpacity(from + (target - from) * progress);
    });
}
