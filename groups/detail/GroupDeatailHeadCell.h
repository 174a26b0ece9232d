#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class Button;
class GrayLabel;
class ImageView;

// The head of a group's page: the owner's picture, name and time, and the group's description, folded to
// four lines behind its expand button. The button goes to the cell's delegate.
class GroupDeatailHeadCell : public BaseCell {
    Q_OBJECT
public:
    static const QString Identifier;
    static constexpr int FoldedLines = 4;

    explicit GroupDeatailHeadCell(QWidget *parent = nullptr);

    ImageView *headIcon = nullptr;
    BlackLabel *nameLabel = nullptr;
    GrayLabel *timeLabel = nullptr;
    BlackLabel *contentLabel = nullptr;
    Button *extendButton = nullptr;

    // Shows `text` whole or folded, with the button's matching title.
    void setContent(const QString &text, bool extended);
    // The row height the description needs, whole or folded.
    static int heightFor(const QString &text, bool extended);

private:
    static int contentHeight(const QString &text, bool extended);
};
