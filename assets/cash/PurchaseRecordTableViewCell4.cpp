/*
 * Draws one timeline step with room for a bank name. The constructor makes the labels, icon and
 * two grey line pieces, and resizeEvent places them around the icon. The page fills the texts
 * afterwards, and may hide or recolour the lines.
 */
#include "assets/cash/PurchaseRecordTableViewCell4.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"

namespace {
// The timeline's geometry, as the step cell of the order progress page draws it.
constexpr int IconSize = 22;
constexpr int IconX = 20;
constexpr int TextX = 58;

// Makes one piece of the timeline.
QWidget *segment(QWidget *parent) {
    auto *line = new QWidget(parent);
    // A plain QWidget does not paint its own palette background unless this is on, so the line
    // would not show its colour.
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, Utils::getHexColor(QStringLiteral("dedede")));
    line->setPalette(pal);
    return line;
}
} // namespace

PurchaseRecordTableViewCell4::PurchaseRecordTableViewCell4(QWidget *parent)
    : TableViewCell(QStringLiteral("PurchaseRecordTableViewCell4"), parent)
    , m_hintImageView(new ImageView(this))
    , m_titleLB(new BlackLabel(this))
    , m_bankLabel(new GrayLabel(this))
    , m_timeLB(new GrayLabel(this))
    , m_topLine(segment(this))
    , m_bottomLine(segment(this)) {
    setSeparatorVisible(false);
    m_titleLB->setFont(Fonts::system(15));
    m_bankLabel->setFont(Fonts::system(12));
    m_timeLB->setFont(Fonts::system(12));
    m_timeLB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void PurchaseRecordTableViewCell4::resizeEvent(QResizeEvent *event) {
    TableViewCell::resizeEvent(event);
    const int iconTop = 12;
    // Both line pieces run through the icon's centre, at x 20 + 11 = 31. The icon covers y 12 to
    // 34, and in a row 75 high the lower piece fills the remaining 41 pixels.
    m_topLine->setGeometry(IconX + IconSize / 2, 0, 1, iconTop);
    m_hintImageView->setGeometry(IconX, iconTop, IconSize, IconSize);
    m_bottomLine->setGeometry(IconX + IconSize / 2, iconTop + IconSize, 1, height() - iconTop - IconSize);
    // The title ends where the time begins, 110 pixels from the right edge, so the two cannot
    // overlap.
    m_titleLB->setGeometry(TextX, 12, width() - TextX - 110, 20);
    m_timeLB->setGeometry(width() - 110, 12, 95, 20);
    m_bankLabel->setGeometry(TextX, 38, width() - TextX - 15, 16);
}
