/*
 * Lays out the summary row and the three-step row of the compact order page. The constructors
 * create and style the child widgets, FundDealDetailViewController fills them through the
 * accessors, and resizeEvent() places them by hand from the current width, without a Qt layout.
 */
#include "assets/records/FundDetailCells.h"

#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QLabel>

namespace {
// The colour sits in the palette's WindowText role, the one stepsCell() later overwrites to turn a
// reached tip green.
QLabel *colouredLabel(QWidget *parent, int size, QRgb colour, Qt::Alignment alignment = Qt::AlignLeft) {
    auto *label = new Label(parent);
    label->setFont(Fonts::system(size));
    label->setAlignment(alignment | Qt::AlignVCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(pal);
    return label;
}

} // namespace

FundDetailTableViewCell::FundDetailTableViewCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_nameLabel(colouredLabel(this, 15, 0x333333))
    , m_amountLabel(colouredLabel(this, 16, 0xef443b, Qt::AlignRight))
    , m_timeLabel(colouredLabel(this, 12, 0x999999))
    , m_statusLabel(colouredLabel(this, 15, 0x53a3ed)) {}

void FundDetailTableViewCell::resizeEvent(QResizeEvent *) {
    m_statusLabel->setGeometry(15, 10, 40, 22);
    // The name fills what lies between the side and the amount: at width 375 it runs from 55 to
    // 250, where the amount begins.
    m_nameLabel->setGeometry(55, 10, width() - 55 - 125, 22);
    m_amountLabel->setGeometry(width() - 125, 10, 110, 22);
    m_timeLabel->setGeometry(15, 36, width() - 30, 16);
}

FundDetailTimeCell::FundDetailTimeCell(QWidget *parent)
    : TableViewCell(QString(), parent) {
    const QStringList tips{QStringLiteral("申请已受理"), QStringLiteral("确认份额"), QStringLiteral("开始计算收益")};
    for (int i = 0; i < 3; ++i) {
        m_icons[i] = new Button(this);
        // The buttons serve as two-state pictures only, so they take neither clicks nor focus and
        // are announced as graphics.
        m_icons[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_icons[i]->setFocusPolicy(Qt::NoFocus);
        m_icons[i]->setAccessibleRole(QAccessible::Graphic);
        m_icons[i]->setAccessibleName(tips.at(i));
        m_tips[i] = colouredLabel(this, 14, 0x333333, Qt::AlignHCenter);
        m_tips[i]->setText(tips.at(i));
        m_tips[i]->setWordWrap(true);
        m_times[i] = colouredLabel(this, 12, 0x999999, Qt::AlignHCenter);
    }
    for (QWidget *&line : m_lines) {
        line = new QWidget(this);
        // A plain QWidget doesn't paint its palette background without this, and the line would
        // stay invisible.
        line->setAutoFillBackground(true);
        line->setPalette(QPalette(QColor(0xdedede)));
    }
}

void FundDetailTimeCell::resizeEvent(QResizeEvent *) {
    const int column = width() / 3;
    constexpr int Icon = 22;
    constexpr int IconTop = 40;
    for (int i = 0; i < 3; ++i) {
        const int centre = column * i + column / 2;
        m_icons[i]->setGeometry(centre - Icon / 2, IconTop, Icon, Icon);
        m_tips[i]->setGeometry(column * i + 6, IconTop + Icon + 14, column - 12, 40);
        m_times[i]->setGeometry(column * i, IconTop + Icon + 58, column, 18);
    }
    for (int i = 0; i < 2; ++i) {
        const int from = column * i + column / 2 + Icon / 2 + 4;
        m_lines[i]->setGeometry(from, IconTop + Icon / 2, column - Icon - 8, 1);
    }
}
