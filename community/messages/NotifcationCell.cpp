/*
 * Shows one message as a table row: type name and time on the top line, the justified text below.
 * The static height calculation and fill() build the text through the same helper, so the height
 * measured for a row belongs to the text it later shows. The margins used for measuring must agree
 * with those in resizeEvent().
 */
#include "community/messages/NotifcationCell.h"

#include "community/feeds/FeedTextLabel.h"
#include "community/messages/MessageModel.h"
#include "core/toolbox/Utils.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QStringList>

namespace {

AttributedString messageText(const QString &content) {
    AttributedString text(content, ParagraphStyle{Qt::AlignJustify, 2, QTextOption::WrapAtWordBoundaryOrAnywhere});
    QTextCharFormat format;
    format.setFont(Fonts::system(16));
    format.setForeground(Utils::getHexColor(QStringLiteral("33363f")));
    text.addFormat({0, content.size()}, format);
    return text;
}

constexpr int TextTop = 40;

} // namespace

NotifcationCell::NotifcationCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_MessageLabel(new FeedTextLabel(this))
    , m_TimeLable(new Label(this))
    , m_TypeLabel(new Label(this)) {
    m_TypeLabel->setFont(Fonts::boldSystem(15));
    m_TypeLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    m_TimeLable->setFont(Fonts::system(12));
    m_TimeLable->setStyleSheet(QStringLiteral("color: #999999;"));
    m_TimeLable->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSeparatorInset(0);
}

QString NotifcationCell::typeName(const QString &type) {
    // The order is the code: type "3" takes index 2, while "0", "6" and "abc" give an empty name.
    static const QStringList names{QStringLiteral("盈利"), QStringLiteral("交易"), QStringLiteral("止损止盈"),
                                   QStringLiteral("调仓通知"), QStringLiteral("系统通知")};
    bool number = false;
    const int code = type.toInt(&number);
    return number && code >= 1 && code <= names.size() ? names.at(code - 1) : QString();
}

float NotifcationCell::cellHeight(const QString &content, qreal screenWidth) {
    // The 30 taken off is the label's side margins, 15 on the left and 15 on the right.
    const qreal height = Utils::caleTextSize(messageText(content), screenWidth - 30).height();
    // A text 50 high gives a row of 111; resizeEvent() takes off 40 above and 10 below, which
    // leaves the label 61.
    return height <= 30 ? 82.0f : float(height + 61);
}

void NotifcationCell::fill(const MessageModel &message) {
    m_MessageLabel->setText(messageText(message.content), {}, {});
    m_TimeLable->setText(message.create_time);
    m_TypeLabel->setText(typeName(message.type));
}

void NotifcationCell::resizeEvent(QResizeEvent *event) {
    TableViewCell::resizeEvent(event);
    m_TypeLabel->setGeometry(15, 12, 120, 20);
    m_TimeLable->setGeometry(width() - 15 - 180, 12, 180, 20);
    m_MessageLabel->setGeometry(15, TextTop, width() - 30, height() - TextTop - 10);
}
