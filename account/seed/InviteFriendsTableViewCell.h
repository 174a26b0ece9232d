#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class RedLabel;

// An invitation code handed to the screen, large, over a rounded panel.
class InviteFriendsTableViewCell : public BaseCell {
    Q_OBJECT
public:
    explicit InviteFriendsTableViewCell(QWidget *parent = nullptr);

    RedLabel *codeLB() const { return m_codeLB; }
    QWidget *btnBgView() const { return m_btnBgView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    RedLabel *m_codeLB;
    QWidget *m_btnBgView;
    BlackLabel *m_title;
};
