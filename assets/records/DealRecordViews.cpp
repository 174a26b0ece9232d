/*
 * Provides the header and the two kinds of row for a programme order's page. A shared helper makes
 * their labels; the header and the fund row place them again on each resize, while the cancelled
 * row places its labels once, when it is built.
 */
#include "assets/records/DealRecordViews.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/WhiteSurface.h"
#include "platform/Window.h"

#include <QLabel>

namespace {
// Takes the colour as bare hex digits and adds the "#" itself. Callers pass only a horizontal
// alignment, since vertical centring is added here.
QLabel *colouredLabel(QWidget *parent, int size, const char *hex, Qt::Alignment alignment = Qt::AlignLeft) {
    auto *label = new Label(parent);
    label->setFont(Fonts::system(size));
    label->setAlignment(alignment | Qt::AlignVCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(QStringLiteral("#") + QLatin1String(hex)));
    label->setPalette(pal);
    return label;
}
} // namespace

DealRecordHeadView::DealRecordHeadView(QWidget *parent)
    : QWidget(parent)
    , m_nameLabel(colouredLabel(this, 16, "333333"))
    , m_timeLabel(colouredLabel(this, 12, "999999"))
    , m_amountLabel(colouredLabel(this, 18, "ef443b", Qt::AlignRight)) {
    WhiteSurface::apply(this);
    // Starts at full window width and at the same Height that the table reserves for the header,
    // so the two can't drift apart.
    resize(Window::Width, Height);
}

void DealRecordHeadView::resizeEvent(QResizeEvent *) {
    m_nameLabel->setGeometry(15, 12, width() - 30, 24);
    m_timeLabel->setGeometry(15, 40, 180, 18);
    // At a width of 375 the amount runs from 200 to 360, clear of the time, which ends at 195.
    m_amountLabel->setGeometry(width() - 175, 38, 160, 22);
}

DealRecordCell::DealRecordCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_cancelButton(new Button(QStringLiteral("撤销"), this))
    , m_nameLabel(colouredLabel(this, 15, "333333"))
    , m_statusLabel(colouredLabel(this, 12, "999999"))
    , m_priceLabel(colouredLabel(this, 15, "333333", Qt::AlignRight)) {}

void DealRecordCell::resizeEvent(QResizeEvent *) {
    m_nameLabel->setGeometry(15, 14, width() - 160, 22);
    m_statusLabel->setGeometry(15, 40, width() - 160, 16);
    m_priceLabel->setGeometry(width() - 155, 24, 140, 22);
    // Shares its place with the price: at a width of 375 the button covers 300 to 360 and the
    // price 220 to 360. Whoever uses the cell shows or hides the button.
    m_cancelButton->setGeometry(width() - 75, 20, 60, 30);
}

// Positions use the window's width, not the cell's, and do not follow a later resize. The texts
// are also fixed here, so a changed message needs a new cell; an empty one leaves the middle line
// blank.
CancelledDealCell::CancelledDealCell(const QString &message, const QString &time, QWidget *parent)
    : TableViewCell(QString(), parent) {
    const int width = Window::Width;
    QLabel *title = colouredLabel(this, 16, "333333");
    title->setText(QStringLiteral("交易已撤销"));
    title->setGeometry(15, 5, width, 22);
    QLabel *why = colouredLabel(this, 12, "999999");
    why->setText(message);
    why->setGeometry(15, 28, width, 16);
    QLabel *when = colouredLabel(this, 12, "999999");
    when->setText(time);
    when->setGeometry(15, 51, width, 16);
}
