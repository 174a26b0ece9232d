/*
 * Measures text for layout and cleans up strings before display. The size helpers all end in
 * measured(), differing only in the font, the bounds and whether lines wrap at the width. Colours
 * are read pair by pair through hexPair(). The string helpers return a new text and leave their
 * argument alone, and nothing is kept between calls except compiled patterns.
 */
#include "core/toolbox/Utils.h"

#include "platform/Fonts.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QRegularExpression>

namespace {

// Stands in for a side without a limit, so that side of the bounds does not restrict the text.
constexpr qreal Unbounded = 1e7;

QSizeF measured(const QString &text, const QFont &font, const QSizeF &bounds, int flags) {
    if (text.isEmpty())
        return {0, 0};
    return QFontMetricsF(font).boundingRect(QRectF(QPointF(0, 0), bounds), flags, text).size();
}

// Gives the value of the two digits at position index * 2, so "ff" is 15 * 16 + 15 = 255. A pair
// beyond the end of the text gives 0, and a lone digit counts by itself.
int hexPair(const QString &hex, int index) {
    int value = 0;
    for (const QChar c : QStringView(hex).mid(index * 2).left(2)) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        // Reading stops at the first character that is no hexadecimal digit.
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

// "1a2b3c" gives red 26, green 43 and blue 60. There is no skipping of a leading "#": it would end
// the first pair at once and shift the others.
QColor Utils::getHexColor(const QString &hex, qreal alpha) {
    QColor color(hexPair(hex, 0), hexPair(hex, 1), hexPair(hex, 2));
    color.setAlphaF(alpha);
    return color;
}

QSizeF Utils::sizeOfText(const QString &text, qreal width, const QFont &font) {
    return measured(text, font, {width, Unbounded}, Qt::TextWordWrap);
}

QSizeF Utils::sizeOfText(const QString &text, qreal width) {
    return sizeOfText(text, width, Fonts::system(13));
}

QSizeF Utils::sizeOfText(const QString &text) {
    return sizeOfText(text, 300);
}

qreal Utils::heightForText(const QString &text, qreal width, const QFont &font) {
    return sizeOfText(text, width, font).height();
}

qreal Utils::widthForText(const QString &text, qreal height, const QFont &font) {
    return measured(text, font, {Unbounded, height}, 0).width();
}

// Uses the width the label has at the time of the call, so the label must be laid out first.
qreal Utils::heightForLabel(const QLabel *label) {
    return sizeOfText(label->text(), label->width(), label->font()).height();
}

qreal Utils::calulateWidthForString(const QString &text, int fontSize, qreal rowWidth) {
    return measured(text, Fonts::system(fontSize), {rowWidth, 99999}, Qt::TextWordWrap).width();
}

qreal Utils::calulateHeightForString(const QString &text, int fontSize, qreal rowWidth) {
    // Clipped lines do not wrap: only line ends in the text start new lines.
    return measured(text, Fonts::system(fontSize), {rowWidth, 99999}, 0).height();
}

QSizeF Utils::getStringWidth(const QString &text, const QFont &font) {
    return measured(text, font, {Unbounded, Unbounded}, 0);
}

// Only the heights are compared, and on equal heights the second size is returned.
QSizeF Utils::maxRectWithRect1(const QSizeF &first, const QSizeF &second) {
    return first.height() > second.height() ? first : second;
}

QString Utils::removeReturnChar(const QString &text) {
    QString result = text;
    // One pass can create new pairs: "a\r\n\r\nb" becomes "a\n\nb" and only the next pass makes it
    // "a\nb". Each replacement shortens the text, so the loop ends.
    while (result.contains(QStringLiteral("\n\n")) || result.contains(QStringLiteral("\r\n"))) {
        result.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
        result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    return result;
}

QString Utils::removePictureMarkers(const QString &text) {
    static const QRegularExpression marker(QStringLiteral("<image\\d+>"));
    return text.contains(QLatin1String("<image")) ? QString(text).remove(marker) : text;
}

QString Utils::stringTriming(const QString &text) {
    return text.trimmed();
}

QString Utils::trimwhiteSpaceString(const QString &text) {
    // Line ends are kept, unlike in stringTriming(). "\z" matches only at the very end, where "$"
    // would also match before a final line end.
    static const QRegularExpression ends(QStringLiteral("^[\\t\\p{Zs}]+|[\\t\\p{Zs}]+\\z"));
    return QString(text).remove(ends);
}

QString Utils::trimDateString(const QString &text) {
    return text.size() > 10 ? text.left(10) : text;
}

QString Utils::removeNonBmpUnicode(const QString &text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // A character outside the basic plane is stored as two surrogates, and both halves are
        // dropped.
        if (!c.isSurrogate())
            result += c;
    }
    return text.isNull() ? QString() : result;
}
