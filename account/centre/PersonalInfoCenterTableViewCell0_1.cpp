/*
 * Builds three equally wide buttons from one list of tags and captions, each with a number above
 * its caption. The loop keeps the number labels in members, so the controller can set the counts
 * later, and passes presses on through btnAction.
 */
#include "account/centre/PersonalInfoCenterTableViewCell0_1.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

PersonalInfoCenterTableViewCell0_1::PersonalInfoCenterTableViewCell0_1(QWidget *parent)
    : BaseCell(QString(), parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const QList<std::pair<int, QString>> counts{{HotPointTag, QStringLiteral("动态")},
                                                {AttentionTag, QStringLiteral("关注")},
                                                {FansTag, QStringLiteral("粉丝")}};
    for (const auto &[tag, caption] : counts) {
        auto *button = new Button(this);
        button->setTag(tag);
        // The pointer is captured by value, because the loop variable is gone by the time a press
        // arrives.
        connect(button, &Button::clicked, this, [this, button] { btnAction(button); });
        auto *number = new BlackLabel(button);
        number->setFont(Fonts::system(16));
        number->setAlignment(Qt::AlignCenter);
        // The labels lie on top of the button and would otherwise take the mouse events meant for
        // it.
        number->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *title = new GrayLabel(button);
        title->setText(caption);
        title->setFont(Fonts::system(12));
        title->setAlignment(Qt::AlignCenter);
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *stack = new QVBoxLayout(button);
        stack->setContentsMargins(0, 8, 0, 8);
        stack->setSpacing(2);
        stack->addWidget(number);
        stack->addWidget(title);
        row->addWidget(button, 1);
        // The choice below goes by tag: 100 and 101 have their own members, and any other tag
        // falls to m_fanceNumLB. A fourth entry in the list would therefore replace the fans
        // label.
        m_buttons.append(button);
        (tag == HotPointTag ? m_hotPointNumLB : tag == AttentionTag ? m_attentionNumLB : m_fanceNumLB) = number;
    }
}

// Gives null for a tag that no button carries, so callers must check the result.
Button *PersonalInfoCenterTableViewCell0_1::button(int tag) const {
    for (Button *button : m_buttons) {
        if (button->tag() == tag)
            return button;
    }
    return nullptr;
}
