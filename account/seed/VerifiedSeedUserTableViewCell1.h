#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class Button;
class GrayLabel;

// The user's own invitation code and the button that copies it.
class VerifiedSeedUserTableViewCell1 : public BaseCell {
    Q_OBJECT
public:
    // Shown until the code has arrived.
    static const QString Placeholder;

    explicit VerifiedSeedUserTableViewCell1(QWidget *parent = nullptr);

    Button *copBtn() const { return m_copBtn; }
    BlackLabel *inviteCodeLB() const { return m_inviteCodeLB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Button *m_copBtn;
    BlackLabel *m_inviteCodeLB;
    QWidget *m_codeBox;
    BlackLabel *m_title;
    GrayLabel *m_note;
};
