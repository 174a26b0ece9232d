/*
 * Builds the two levels of filter rows and the group header, each placing its labels by hand on
 * resize. The header differs in that it answers clicks itself, through a button over its whole
 * area that it hands to its base class.
 */
#include "home/funds/FundSelectCells.h"

#include "core/widgets/SepratorLines.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/WhiteSurface.h"

FundSelectTableViewCell::FundSelectTableViewCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_titleLB(new Label(this))
    , m_subtitleLB(new Label(this)) {
    m_titleLB->setFont(Fonts::system(15));
    m_titleLB->setStyleSheet(QStringLiteral("color: #333333;"));
    m_subtitleLB->setFont(Fonts::system(13));
    m_subtitleLB->setStyleSheet(QStringLiteral("color: #53a3ed;"));
    m_subtitleLB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void FundSelectTableViewCell::resizeEvent(QResizeEvent *) {
    m_titleLB->setGeometry(15, 0, width() / 2, height());
    // Ends about 15 short of the right edge: at a width of 375 it runs from 187 to 359.
    m_subtitleLB->setGeometry(width() / 2, 0, width() / 2 - 15, height());
}

FundSelectTableViewCell2::FundSelectTableViewCell2(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_titleLB(new Label(this)) {
    // Equals the left edge of the title in resizeEvent, so the separator starts under the text.
    setSeparatorInset(74);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xf5f5f5));
    setPalette(pal);
    m_titleLB->setFont(Fonts::system(14));
    m_titleLB->setStyleSheet(QStringLiteral("color: #666666;"));
}

void FundSelectTableViewCell2::resizeEvent(QResizeEvent *) {
    // 89 is the 74 on the left plus a margin of 15 on the right.
    m_titleLB->setGeometry(74, 0, width() - 89, height());
}

FundSelectHeaderl2::FundSelectHeaderl2(QWidget *parent)
    : BaseTableHeaderView(parent)
    , m_titleLB(new Label(this))
    , m_sepratorLine(new SepratorLineHorizontal(this)) {
    WhiteSurface::apply(this);
    m_titleLB->setFont(Fonts::system(15));
    m_titleLB->setStyleSheet(QStringLiteral("color: #333333;"));
    auto *button = new Button(this);
    // The button is passed along because its tag tells which section was clicked.
    connect(button, &Button::clicked, this, [this, button] { btnAction(button); });
    setActionBtn(button);
}

void FundSelectHeaderl2::resizeEvent(QResizeEvent *) {
    m_titleLB->setGeometry(15, 0, width() - 30, height());
    // Starts level with the title and runs to the right edge, on the last point of the height.
    m_sepratorLine->setGeometry(15, height() - 1, width() - 15, 1);
    actionBtn()->setGeometry(rect());
    // Keeps the button above the label and the line, so that a click anywhere on the header
    // reaches it.
    actionBtn()->raise();
}
