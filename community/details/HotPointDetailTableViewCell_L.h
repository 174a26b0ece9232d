#pragma once

#include "core/widgets/BaseCell.h"

class Button;

// The row under a comment whose replies are not all shown: its button (tag 7) loads the rest.
class HotPointDetailTableViewCell_L : public BaseCell {
    Q_OBJECT
public:
    static constexpr int LoadRestTag = 7;

    explicit HotPointDetailTableViewCell_L(QWidget *parent = nullptr);

    Button *loadButton() const { return m_loadButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Button *m_loadButton;
};
