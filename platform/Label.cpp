/*
 * Works out what text shows in the room the label has, and paints that. shown() returns the last
 * measurement, or has measure() make a new one when something it depends on has changed. measure()
 * decides whether the text fits and otherwise prepares shortened lines or a smaller font.
 * paintEvent() and the public getters read the same result, so what they report is what is drawn.
 * The measurement and the layouts in m_laid are mutable because const calls fill them on demand.
 */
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
    // QLabel's default format guesses, and would read text that looks like markup as rich text.
    // The other constructor delegates here, so the format is set before its text.
    setTextFormat(Qt::PlainText);
}

Label::Label(const QString &text, QWidget *parent)
    : Label(parent) {
    setText(text);
}

// A colour that is merely inherited is still set, even when equal, because it could change with
// the parent's palette.
void Label::setTextColor(const QColor &color) {
    // A row filled again sets the colour it has: a new palette would be resolved and sent down for nothing.
    if (testAttribute(Qt::WA_SetPalette) && palette().color(QPalette::WindowText) == color)
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

QColor Label::textColor() const {
    return palette().color(QPalette::WindowText);
}

// "-12.5%" is a figure; "--" is not, for want of a digit, nor is "12 kg", for its letters.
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

Label::Line Label::fitted(const QString &text, const QFont &font, int width) {
    const QFontMetrics metrics(font);
    if (text.contains(u'\n') || metrics.horizontalAdvance(text) <= width)
        return {text, font};
    if (!isFigure(text))
        return {metrics.elidedText(text, Qt::ElideRight, width), font};
    // A figure is never cut: its font steps down until it fits.
    QFont shown = font;
    // A font is sized in pixels or in points, and pixelSize() is -1 for the latter. The steps must
    // use the unit the font was given in.
    const bool pixels = shown.pixelSize() > 0;
    int size = pixels ? shown.pixelSize() : qRound(shown.pointSizeF());
    // If the width follows the size, a figure 130 wide at 20 needs 104 at 16 and 97.5 at 15, so a
    // room of 100 gives 15. At the smallest size the loop ends, and the figure is returned whole
    // whether or not it fits.
    while (size > SmallestFigurePixels && QFontMetrics(shown).horizontalAdvance(text) > width) {
        --size;
        if (pixels)
            shown.setPixelSize(size);
        else
            shown.setPointSize(size);
    }
    return {text, shown};
}

QRect Label::textRect() const {
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QRect Label::documentRect() const {
    QRect rect = textRect();
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    int indent = this->indent();
    // A negative indent means automatic: with a frame, half the width of an "x" less the margin.
    // An "x" 8 wide and a margin of 1 give 3. The indent moves the edge the text is aligned to, so
    // centred text does not shift.
    if (indent < 0 && frameWidth())
        indent = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            rect.setLeft(rect.left() + indent);
        if (align & Qt::AlignRight)
            rect.setRight(rect.right() - indent);
        if (align & Qt::AlignTop)
            rect.setTop(rect.top() + indent);
        if (align & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - indent);
    }
    return rect;
}

int Label::fittingFlags(bool wordWrap) const {
    return int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | (wordWrap ? int(Qt::TextWordWrap) : 0) |
           int(Qt::TextForceLeftToRight);
}

// The text's width on one line: where the label draws it as it fits, the layout it draws is the measure, so the
// text is shaped once.
int Label::advance(const QString &text) const {
    // The text must not be empty, as back() needs a character; measure() deals with empty text
    // before it calls this.
    if (!isEnabled() || !LaidText::canLay(text, Qt::LeftToRight) || text.back().isSpace())
        return fontMetrics().horizontalAdvance(text);
    if (m_laid.empty())
        m_laid.resize(1);
    m_laid.front().lay(documentRect().size(), fittingFlags(false), text, font(), this);
    return qRound(m_laid.front().width());
}

const Label::Shown &Label::shown() const {
    const QString text = this->text();
    const QSize size = contentsRect().size();
    // Nothing resets the measurement when a property changes; it is compared with the label at
    // every call. A property that measure() comes to depend on must be added to this test and to
    // the copies below. The reference returned is to m_shown itself, which the next new
    // measurement overwrites.
    if (!m_measured || m_shown.text != text || m_shown.size != size || m_shown.font != font() ||
        m_shown.margin != margin() || m_shown.wordWrap != wordWrap() || m_shown.format != textFormat() ||
        m_shown.picture != !pixmap().isNull()) {
        m_shown = Shown();
        m_shown.text = text;
        m_shown.font = font();
        m_shown.size = size;
        m_shown.margin = margin();
        m_shown.wordWrap = wordWrap();
        m_shown.format = textFormat();
        m_shown.picture = !pixmap().isNull();
        measure(m_shown);
        m_measured = true;
    }
    return m_shown;
}

void Label::measure(Shown &shown) const {
    shown.shownFont = shown.font;
    const QString &text = shown.text;
    // Markup we built, a picture, or lines of its own: the label draws as it always does.
    if (shown.format != Qt::PlainText || text.isEmpty() || shown.picture)
        shown.fits = true;
    else if (shown.wordWrap)
        shown.fits = heightForWidth(width()) <= height();
    else
        shown.fits = text.contains(u'\n') || advance(text) <= textRect().width();
    // These lines serve the getters, since paintEvent() draws text that fits from the whole
    // string. Wrapped text is split at its own line breaks, not where it wraps.
    if (shown.fits) {
        shown.lines = text.split(u'\n');
        return;
    }
    const QRect box = textRect();
    if (!shown.wordWrap) {
        const Line line = fitted(text, shown.font, box.width());
        shown.lines = {line.text};
        shown.shownFont = line.font;
        return;
    }
    // The lines that fit the height, the last one ending in "…".
    QTextLayout layout(text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides where this line ends, so it must be set before the next one is
        // created.
        line.setLineWidth(box.width());
        starts.append(line.textStart());
    }
    layout.endLayout();
    // A box 50 high with a line spacing of 18 takes 2 lines of 5. At least one is shown, even in a
    // box lower than a line.
    const int fitting = qBound(1, box.height() / fontMetrics().lineSpacing(), int(starts.size()));
    for (int i = 0; i + 1 < fitting; ++i)
        shown.lines.append(text.mid(starts.at(i), starts.at(i + 1) - starts.at(i)).trimmed());
    // The last line takes the whole remainder, not just its own stretch, so that elidedText() has
    // something to cut and adds the "…". With 2 of 5 lines fitting, it runs from the second start
    // to the end of the text. Line breaks become spaces because the remainder is drawn as one
    // line.
    const QString rest = text.mid(starts.at(fitting - 1)).replace(u'\n', u' ');
    shown.lines.append(fitting == starts.size() ? rest : fontMetrics().elidedText(rest, Qt::ElideRight, box.width()));
}

QStringList Label::shownLines() const {
    return shown().lines;
}

QString Label::shownText() const {
    return shownLines().join(u'\n');
}

QFont Label::shownFont() const {
    return shown().shownFont;
}

// Draws a line as the style draws an item's text, from its own layout; text the layout cannot take, and a disabled
// label, which each style draws its own way, go to the style.
void Label::drawLine(QPainter &painter, int index, const QRect &rect, int flags, const QString &text,
                     const QFont &font) {
    if (!isEnabled() || !LaidText::canLay(text, layoutDirection())) {
        painter.setFont(font);
        style()->drawItemText(&painter, rect, flags, palette(), isEnabled(), text, foregroundRole());
        return;
    }
    // Each line index has a layout of its own, so the lines of one paint do not replace each
    // other's.
    if (m_laid.size() <= size_t(index))
        m_laid.resize(size_t(index) + 1);
    const QPen pen = painter.pen();
    painter.setPen(QPen(palette().brush(foregroundRole()), pen.widthF()));
    m_laid[size_t(index)].draw(&painter, rect, flags, text, font, this);
    painter.setPen(pen);
}

void Label::paintEvent(QPaintEvent *event) {
    const Shown &shown = this->shown();
    if (shown.fits) {
        // Markup, a picture and an empty label draw as QLabel draws them.
        if (shown.format != Qt::PlainText || shown.picture || shown.text.isEmpty() ||
            !LaidText::canLay(shown.text, Qt::LeftToRight)) {
            // QLabel opens its own painter on this widget, so this must come before one is opened
            // here.
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        drawLine(painter, 0, documentRect(), fittingFlags(shown.wordWrap), shown.text, shown.font);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect box = textRect();
    const int horizontal = int(QStyle::visualAlignment(layoutDirection(), alignment() & Qt::AlignHorizontal_Mask));
    // A single shortened line keeps the label's vertical alignment within the box; wrapped text
    // goes to the loop below even when one line is left.
    if (shown.lines.size() == 1 && !shown.wordWrap) {
        drawLine(painter, 0, box, horizontal | int(alignment() & Qt::AlignVertical_Mask), shown.lines.first(),
                 shown.shownFont);
        return;
    }
    // The spacing matches the one measure() counted with, as wrapped text keeps its font. Rows
    // start at the top of the box whatever the vertical alignment: at 18 a row, the third begins
    // 36 down.
    const int lineHeight = QFontMetrics(shown.shownFont).lineSpacing();
    for (int i = 0; i < shown.lines.size(); ++i) {
        drawLine(painter, i, QRect(box.left(), box.top() + i * lineHeight, box.width(), lineHeight),
                 horizontal | int(Qt::AlignVCenter), shown.lines.at(i), shown.shownFont);
    }
}
