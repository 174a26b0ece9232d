/*
 * Lays out the head row of a group page and works out how tall it must be for a given description.
 * The table can ask for the height through a static method before any cell exists, while
 * setContent sizes the label and places the button. Both rely on contentHeight, so the row and
 * what it holds stay in step.
 */
#include "groups/detail/GroupDeatailHeadCell.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ImageView.h"

#include <QFontMetrics>

using namespace CellKit;

namespace {
constexpr int ContentTop = 62;
constexpr int ContentWidth = ScreenWidth - 30;
// Shared by the label and by the measuring in contentHeight; two different sizes would cut the
// text or leave a gap.
constexpr int ContentPixelSize = 14;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 36;
} // namespace

const QString GroupDeatailHeadCell::Identifier = QStringLiteral("GroupDeatailHeadCell");

GroupDeatailHeadCell::GroupDeatailHeadCell(QWidget *parent)
    : BaseCell(Identifier, parent) {
    setAttribute(Qt::WA_StyledBackground);
    headIcon = new ImageView(this);
    headIcon->setGeometry(15, 12, 36, 36);
    headIcon->setImage(Image::named(QStringLiteral("默认头像"), QSize(36, 36)));
    nameLabel = label<BlackLabel>(this, QRect(60, 12, 200, 20), 15);
    nameLabel->setText(QStringLiteral("岚山夜雨"));
    timeLabel = label<GrayLabel>(this, QRect(60, 32, 200, 16), 11);
    timeLabel->setText(QStringLiteral("2026-11-28 创建"));
    // The label starts with no height and shows nothing until setContent gives it one.
    contentLabel =
        label<BlackLabel>(this, QRect(15, ContentTop, ContentWidth, 0), ContentPixelSize, Qt::AlignLeft | Qt::AlignTop);
    contentLabel->setWordWrap(true);
    extendButton = new Button(this);
    extendButton->setFont(Fonts::system(13));
    extendButton->setTitleColor(QColor(QStringLiteral("#4a91d3")));
    connect(extendButton, &Button::clicked, this, [this] { btnAction(extendButton); });
}

// Folding only caps the height, so a short text measures the same both ways. With a line spacing
// of 20, a text 200 high folds to 80, while one 40 high stays at 40.
int GroupDeatailHeadCell::contentHeight(const QString &text, bool extended) {
    const QFontMetrics metrics(Fonts::system(ContentPixelSize));
    const int whole = metrics.boundingRect(QRect(0, 0, ContentWidth, 100000), Qt::TextWordWrap, text).height();
    return extended ? whole : qMin(whole, metrics.lineSpacing() * FoldedLines);
}

// The three parts are stacked without gaps: a folded text of 80 gives 62 + 80 + 36 = 178.
int GroupDeatailHeadCell::heightFor(const QString &text, bool extended) {
    return ContentTop + contentHeight(text, extended) + ButtonHeight;
}

void GroupDeatailHeadCell::setContent(const QString &text, bool extended) {
    contentLabel->setText(text);
    const int height = contentHeight(text, extended);
    contentLabel->setFixedHeight(height);
    extendButton->setText(extended ? QStringLiteral("收起更多") : QStringLiteral("展开更多"));
    // The button moves with the lower edge of the text and fills the last 36 pixels of the height
    // that heightFor reports.
    extendButton->setGeometry(ScreenWidth - 15 - ButtonWidth, ContentTop + height, ButtonWidth, ButtonHeight);
}
