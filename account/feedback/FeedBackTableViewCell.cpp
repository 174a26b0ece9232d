/*
 * Lays out a multi-line text box above a small right-aligned counter and exposes both; the row
 * itself neither counts nor limits the text.
 */
#include "account/feedback/FeedBackTableViewCell.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"

#include <QPlainTextEdit>

FeedBackTableViewCell::FeedBackTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(reuseIdentifier, parent)
    , m_textView(new QPlainTextEdit(this))
    , m_limitNum(new GrayLabel(this)) {
    m_textView->setFrameShape(QFrame::NoFrame);
    m_textView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_textView->setAccessibleName(QStringLiteral("意见反馈"));
    m_textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_limitNum->setFont(Fonts::system(12));
    m_limitNum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void FeedBackTableViewCell::resizeEvent(QResizeEvent *event) {
    TableViewCell::resizeEvent(event);
    // In a row 200 high the box ends at 170 and the counter takes 172 to 192, so the two never
    // overlap there.
    m_textView->setGeometry(10, 10, width() - 20, height() - 40);
    m_limitNum->setGeometry(15, height() - 28, width() - 30, 20);
}
