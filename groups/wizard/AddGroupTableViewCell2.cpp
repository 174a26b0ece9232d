/*
 * Builds a captioned multi-line text box at fixed positions and leaves reading the typed text to
 * whoever uses the public textView pointer.
 */
#include "groups/wizard/AddGroupTableViewCell2.h"

#include "core/widgets/CellKit.h"

#include <QPlainTextEdit>

using namespace CellKit;

AddGroupTableViewCell2::AddGroupTableViewCell2(QWidget *parent)
    : TableViewCell(QStringLiteral("AddGroupTableViewCell2"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    caption(this, QStringLiteral("投资理念"), QRect(15, 10, 120, 24), 15, "333333");
    textView = new QPlainTextEdit(this);
    // The caption ends at y 34, so the box starts 6 points below it and keeps 10 points free at
    // either side.
    textView->setGeometry(10, 40, ScreenWidth - 20, 245);
    textView->setFont(Fonts::system(14));
    textView->setFrameShape(QFrame::NoFrame);
    textView->setPlaceholderText(QStringLiteral("说说这个组合适合谁、怎么选的基金、打算持有多久"));
    textView->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #f5f5f5; color: #333333; }"));
}
