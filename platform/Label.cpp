#include "platform/Label.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace {
// A figure stops stepping down here; smaller is no longer legible.
constexpr int SmallestFigurePixels = 6;
} // namespace

Label::Label(QWidget *parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

Label::Label(const QString &text, QWidget *parent)
    : Label(parent) {
    setText(text);
}

void Label::setTextColor(const QColor &color) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

QColor Label::textColor() const {
    return palette().color(QPalette::WindowText);
}

bool Label::isFigure(const QString &text) {
    static const QString marks = QStringLiteral("+-−.,:%‰/~→←()（）¥$元份万亿 ");
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit())
            digit = true;
        else if (!marks.contains(c))
            return false;
    }
    return digit;
}

QRect Label::textRect() const {
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

bool Label::fitsByItself() const {
    // Markup we built, a picture, or lines of its own: the label draws as it always does.
    const QString shown = text();
    if (textFormat() != Qt::PlainText || shown.isEmpty() || !pixmap().isNull())
        return true;
    if (wordWrap())
        return heightForWidth(width()) <= height();
    return shown.contains(u'\n') || fontMetrics().horizontalAdvance(shown) <= textRect().width();
}

QFont Label::shownFont() const {
    QFont shown = font();
    if (fitsByItself() || wordWrap() || !isFigure(text()))
        return shown;
    const int width = textRect().width();
    const bool pixels = shown.pixelSize() > 0;
    int size = pixels ? shown.pixelSize() : qRound(shown.pointSizeF());
    while (size > SmallestFigurePixels && QFontMetrics(shown).horizontalAdvance(text()) > width) {
        --size;
        if (pixels)
            shown.setPixelSize(size);
        else
            shown.setPointSize(size);
    }
    return shown;
}

QStringList Label::shownLines() const {
    if (fitsByItself())
        return text().split(u'\n');
    const QRect box = textRect();
    if (!wordWrap()) {
        if (isFigure(text()))
            return {text()};
        return {fontMetrics().elidedText(text(), Qt::ElideRight, box.width())};
    }
    // The lines that fit the height, the last one ending in "…".
    QTextLayout layout(text(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        starts.append(line.textStart());
    }
    layout.endLayout();
    const int fitting = qBound(1, box.height() / fontMetrics().lineSpacing(), int(starts.size()));
    QStringList lines;
    for (int i = 0; i + 1 < fitting; ++i)
        lines.append(text().mid(starts.at(i), starts.at(i + 1) - starts.at(i)).trimmed());
    const QString rest = text().mid(starts.at(fitting - 1)).replace(u'\n', u' ');
    lines.append(fitting == starts.size() ? rest : fontMetrics().elidedText(rest, Qt::ElideRight, box.width()));
    return lines;
}

QString Label::shownText() const {
    return shownLines().join(u'\n');
}

void Label::paintEvent(QPaintEvent *event) {
    if (fitsByItself()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QFont font = shownFont();
    painter.setFont(font);
    const QStringList lines = shownLines();
    const QRect box = textRect();
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment() & Qt::AlignHorizontal_Mask);
    if (lines.size() == 1 && !wordWrap()) {
        style()->drawItemText(&painter, box, horizontal | (alignment() & Qt::AlignVertical_Mask), palette(),
                              isEnabled(), lines.first(), foregroundRole());
        return;
    }
    const int lineHeight = QFontMetrics(font).lineSpacing();
    for (int i = 0; i < lines.size(); ++i)
        style()->drawItemText(&painter, QRect(box.left(), box.top() + i * lineHeight, box.width(), lineHeight),
                              horizontal | Qt::AlignVCenter, palette(), isEnabled(), lines.at(i), foregroundRole());
}
