/*
 * Builds and lays out one step of a vertical timeline: an icon with a one-pixel line above and
 * below it, and texts to the right. The constructor creates the parts with their resting colours;
 * callers then fill them through the getters and setters. Positions follow from three stored
 * offsets and the cell's size. A line's colour lives in its palette's Window role, which both line
 * colour functions use.
 */
#include "assets/records/PurchaseRecordTableViewCell2.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"

const QString PurchaseRecordTableViewCell2::Identifier = QStringLiteral("PurchaseRecordTableViewCell2");

namespace {
constexpr int IconSize = 22;
constexpr int IconX = 20;
constexpr int TextX = 58;
const QString LineGrey = QStringLiteral("dedede");

// A bare child widget lets its parent's background through, so the segment needs
// autoFillBackground before its Window colour can be seen.
QWidget *timelineSegment(QWidget *parent) {
    auto *line = new QWidget(parent);
    line->setAutoFillBackground(true);
    PurchaseRecordTableViewCell2::setLineColor(line, Utils::getHexColor(LineGrey));
    return line;
}
} // namespace

PurchaseRecordTableViewCell2::PurchaseRecordTableViewCell2(QWidget *parent)
    : TableViewCell(Identifier, parent)
    , m_topLine(timelineSegment(this))
    , m_bottomLine(timelineSegment(this))
    , m_hintImageView(new ImageView(this))
    , m_titleLB(new Label(QStringLiteral("基金份额确认"), this))
    , m_timeLB(new GrayLabel(this))
    , m_bankStateLabel(new Label(this)) {
    setSeparatorVisible(false);
    m_titleLB->setFont(Fonts::system(15));
    setTitleColor(Utils::getHexColor(QStringLiteral("333333")));
    m_timeLB->setFont(Fonts::system(12));
    m_bankStateLabel->setFont(Fonts::system(12));
    m_bankStateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette state = m_bankStateLabel->palette();
    state.setColor(QPalette::WindowText, Utils::getHexColor(QStringLiteral("999999")));
    m_bankStateLabel->setPalette(state);
}

void PurchaseRecordTableViewCell2::setMidConstraint(int value) {
    m_midConstraint = value;
    // A new offset leaves the cell's size alone, so Qt sends no resize and the layout is run by
    // hand. Null works because resizeEvent doesn't read its event.
    resizeEvent(nullptr);
}

void PurchaseRecordTableViewCell2::setTopConstraint(int value) {
    m_topConstraint = value;
    resizeEvent(nullptr);
}

void PurchaseRecordTableViewCell2::setTopLineTopConstraint(int value) {
    m_topLineTopConstraint = value;
    resizeEvent(nullptr);
}

QColor PurchaseRecordTableViewCell2::titleColor() const {
    return m_titleLB->palette().color(QPalette::WindowText);
}

void PurchaseRecordTableViewCell2::setTitleColor(const QColor &color) {
    QPalette pal = m_titleLB->palette();
    pal.setColor(QPalette::WindowText, color);
    m_titleLB->setPalette(pal);
}

QColor PurchaseRecordTableViewCell2::lineColor(const QWidget *line) {
    return line->palette().color(QPalette::Window);
}

void PurchaseRecordTableViewCell2::setLineColor(QWidget *line, const QColor &color) {
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, color);
    line->setPalette(pal);
}

void PurchaseRecordTableViewCell2::resizeEvent(QResizeEvent *) {
    const int iconTop = m_topConstraint;
    const int centreX = IconX + IconSize / 2;
    // With the default offsets the icon covers y 12 to 34, so this line runs from 0 to 12 at x 31
    // (20 + 11); in a 66-high cell the lower one runs from 34 to 66. qMax stops a length from
    // going negative, as when the line's top is set below the icon's.
    m_topLine->setGeometry(centreX, m_topLineTopConstraint, 1, qMax(0, iconTop - m_topLineTopConstraint));
    m_bottomLine->setGeometry(centreX, iconTop + IconSize, 1, qMax(0, height() - iconTop - IconSize));
    m_hintImageView->setGeometry(IconX, iconTop, IconSize, IconSize);
    const int textWidth = width() - TextX - 15;
    m_titleLB->setGeometry(TextX, m_topConstraint, textWidth, 22);
    m_timeLB->setGeometry(TextX, m_topConstraint + 22 + m_midConstraint, textWidth, 16);
    m_bankStateLabel->setGeometry(TextX, m_topConstraint, textWidth, 22);
}

// `reached` changes just the accessible name; the picture, its colour included, is decided by
// `iconName`.
void PurchaseRecordTableViewCell2::setStepIcon(ImageView *view, const QString &iconName, bool reached) {
    view->setImage(Image::named(iconName, QSize(IconSize, IconSize)));
    view->setAccessibleName(reached ? QStringLiteral("已完成") : QStringLiteral("未完成"));
}
