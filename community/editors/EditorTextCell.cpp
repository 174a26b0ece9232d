/*
 * Fills a table row with a text view and lays a hint label inside that view's viewport, in the
 * same font size. The cell only places the hint; showing or hiding it falls to whoever holds
 * hintLabel().
 */
#include "community/editors/EditorTextCell.h"

#include "community/editors/EditorTextView.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

EditorTextCell::EditorTextCell(QWidget *parent)
    : TableViewCell(QStringLiteral("EditorTextCell"), parent)
    , m_textView(new EditorTextView(this))
    , m_hintLabel(new Label(QStringLiteral("在此输入你要发布的内容"), m_textView->viewport())) {
    setSeparatorVisible(false);
    m_textView->setFont(Fonts::system(16));
    m_textView->setStyleSheet(QStringLiteral("QTextEdit { background: white; color: #333333; }"));
    m_hintLabel->setFont(Fonts::system(16));
    // Transparent, or the table's own background would band the white text view behind the hint.
    m_hintLabel->setStyleSheet(QStringLiteral("color: rgb(198, 198, 204); background: transparent;"));
    // Clicks pass through the hint, so tapping its words still puts the caret in the text view.
    m_hintLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EditorTextCell::resizeEvent(QResizeEvent *event) {
    TableViewCell::resizeEvent(event);
    // A row 320 by 200 gives a text view of 300 by 190.
    m_textView->setGeometry(10, 5, width() - 20, height() - 10);
    m_hintLabel->setGeometry(1, 5, m_textView->width(), 20);
}
