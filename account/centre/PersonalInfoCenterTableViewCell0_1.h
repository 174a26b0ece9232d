#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class Button;

// The counts row: published items, followed users and fans; each is a button reporting tag 100, 101 or 102.
class PersonalInfoCenterTableViewCell0_1 : public BaseCell {
    Q_OBJECT
public:
    static constexpr int HotPointTag = 100;
    static constexpr int AttentionTag = 101;
    static constexpr int FansTag = 102;

    explicit PersonalInfoCenterTableViewCell0_1(QWidget *parent = nullptr);

    BlackLabel *hotPointNumLB() const { return m_hotPointNumLB; }
    BlackLabel *attentionNumLB() const { return m_attentionNumLB; }
    BlackLabel *fanceNumLB() const { return m_fanceNumLB; }
    Button *button(int tag) const;

private:
    BlackLabel *m_hotPointNumLB = nullptr;
    BlackLabel *m_attentionNumLB = nullptr;
    BlackLabel *m_fanceNumLB = nullptr;
    QList<Button *> m_buttons;
};
