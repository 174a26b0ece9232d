#include "platform/CaptionReading.h"

#include "platform/Accessibility.h"
#include "platform/Label.h"
#include "platform/ReadingOrder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextDocumentFragment>

namespace {

// A text where it shows.
struct Piece {
    QWidget *widget;
    QRect rect;
    QString text;
    qsizetype line;
};

// Where a widget's words show in `origin`: a label's one line of text where its alignment puts it, anything else
// wholly.
QRect wordsRect(const QWidget *widget, const QWidget *origin) {
    const QRect rect(widget->mapTo(origin, QPoint(0, 0)), widget->size());
    auto *label = qobject_cast<const QLabel *>(widget);
    if (!label || label->wordWrap() || label->text().contains(u'\n') || label->textFormat() == Qt::RichText)
        return rect;
    const int width = qMin(rect.width(), label->fontMetrics().horizontalAdvance(label->text()));
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), QSize(width, rect.height()), rect);
}

// The words a label or a button shows itself, before any caption or value is read with them.
QString ownWords(const QWidget *widget) {
    QString words = widget->accessibleName();
    if (words.isEmpty()) {
        if (auto *label = qobject_cast<const QLabel *>(widget)) {
            words = label->text();
            if (label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(words)))
                words = QTextDocumentFragment::fromHtml(words).toPlainText();
        } else if (auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            words = button->text();
        }
    }
    return Accessibility::spoken(words).simplified();
}

// What a text says: its own words, the value a box shows that takes none, else what a screen reader names it by, as
// a picture that says something.
QString spokenWords(QWidget *widget) {
    if (qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget))
        return ownWords(widget);
    if (auto *box = qobject_cast<const QLineEdit *>(widget); box && !box->isEnabled() && !box->text().isEmpty())
        return Accessibility::spoken(box->text()).simplified();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? Accessibility::spoken(iface->text(QAccessible::Name)).simplified() : QString();
}

// A caption and its value are short texts, one of them a figure, one straight over the other (each in the other's
// column, or both starting at one edge), not both controls, unless one of them reads with a caption or value just
// beside it on its line.
constexpr int ShortText = 16;
constexpr int NextTo = 48;

bool pairedOnLine(const Piece &piece, const QList<Piece> &pieces) {
    const bool figure = Label::isFigure(piece.text);
    return std::any_of(pieces.cbegin(), pieces.cend(), [&piece, figure](const Piece &other) {
        if (other.line != piece.line || &other == &piece || Label::isFigure(other.text) == figure)
            return false;
        // A figure's caption stands before it, a caption's figure after it.
        const int gap = figure ? piece.rect.left() - other.rect.right() : other.rect.left() - piece.rect.right();
        return gap >= 0 && gap <= NextTo;
    });
}

// How far `lower` lies under `upper` where the two are a caption and its value; -1 where they are not.
int stackGap(const Piece &upper, const Piece &lower, const QList<Piece> &pieces) {
    const auto within = [](int x, const QRect &r) { return r.left() <= x && x <= r.right(); };
    const int gap = lower.rect.top() - upper.rect.bottom();
    // Two controls, as keys of a keypad, are each its own.
    const auto control = [](const Piece &piece) { return qobject_cast<const QAbstractButton *>(piece.widget); };
    if ((control(upper) && control(lower)) || upper.text.size() > ShortText || lower.text.size() > ShortText ||
        Label::isFigure(upper.text) == Label::isFigure(lower.text) || lower.rect.center().y() <= upper.rect.bottom() ||
        gap > qMax(upper.rect.height(), lower.rect.height()))
        return -1;
    if (pairedOnLine(upper, pieces) || pairedOnLine(lower, pieces))
        return -1;
    const bool column = within(lower.rect.center().x(), upper.rect) && within(upper.rect.center().x(), lower.rect);
    return column || qAbs(upper.rect.left() - lower.rect.left()) <= 2 ? qMax(0, gap) : -1;
}

// `texts` as pieces, line by line in reading order; a text that says nothing but a sign is left out.
QList<Piece> piecesOf(const QList<QWidget *> &texts, const QWidget *origin) {
    QList<Piece> pieces;
    const QList<QList<QWidget *>> lines = ReadingOrder::inLines(texts, origin);
    for (qsizetype line = 0; line < lines.size(); ++line) {
        for (QWidget *w : lines.at(line)) {
            const QString said = spokenWords(w);
            if (said.size() > 1 || (said.size() == 1 && said.front().isLetterOrNumber()))
                pieces.append({w, wordsRect(w, origin), said, line});
        }
    }
    return pieces;
}

// For each piece, the piece stacked under it as its caption or value, or -1: each text and the nearest text straight
// over or under it that is its caption or value go together, where each is the other's nearest; the one over wins a
// tie.
QList<qsizetype> lowerOf(const QList<Piece> &pieces) {
    QList<qsizetype> nearest(pieces.size(), -1);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        int best = -1;
        for (qsizetype j = 0; j < pieces.size(); ++j) {
            const int gap = j == i ? -1
                                   : qMax(stackGap(pieces.at(j), pieces.at(i), pieces),
                                          stackGap(pieces.at(i), pieces.at(j), pieces));
            if (gap >= 0 && (best < 0 || gap < best)) {
                best = gap;
                nearest[i] = j;
            }
        }
    }
    QList<qsizetype> lower(pieces.size(), -1);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const qsizetype j = nearest.at(i);
        if (j >= 0 && nearest.at(j) == i && pieces.at(j).rect.top() > pieces.at(i).rect.top())
            lower[i] = j;
    }
    return lower;
}

// A button without words of its own, which reads the texts it lies over.
bool readsTextsUnder(const QWidget *widget) {
    if (!qobject_cast<const QAbstractButton *>(widget) || !ownWords(widget).isEmpty())
        return false;
    const auto inside = widget->findChildren<QLabel *>();
    return std::none_of(inside.cbegin(), inside.cend(), [widget](const QLabel *label) {
        return label->isVisibleTo(widget) && !ownWords(label).isEmpty();
    });
}

// The texts shown directly in `container` that a screen reader reads on their own: labels and buttons with words,
// but for those a button without words of its own lies over and reads.
QList<QWidget *> looseTexts(const QWidget *container) {
    QList<QWidget *> texts;
    for (QObject *object : container->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (widget && !widget->isWindow() && widget->isVisibleTo(container) &&
            (qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)) &&
            !ownWords(widget).isEmpty() && !CaptionReading::isUnderButton(widget))
            texts << widget;
    }
    return texts;
}

} // namespace

QString CaptionReading::of(const QList<QWidget *> &texts, const QWidget *origin) {
    const QList<Piece> pieces = piecesOf(texts, origin);
    const QList<qsizetype> lower = lowerOf(pieces);
    // Line by line, each caption said with its value; what goes together is set off from the rest by a comma.
    QStringList parts;
    QStringList words;
    const auto close = [&parts, &words] {
        if (!words.isEmpty())
            parts << words.join(u' ');
        words.clear();
    };
    qsizetype line = -1;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (lower.contains(i))
            continue;
        if (pieces.at(i).line != line)
            close();
        line = pieces.at(i).line;
        if (lower.at(i) >= 0) {
            close();
            parts << pieces.at(i).text + u' ' + pieces.at(lower.at(i)).text;
        } else {
            words << pieces.at(i).text;
        }
    }
    close();
    return parts.join(QStringLiteral(", "));
}

CaptionReading::Partner CaptionReading::partnerOf(const QWidget *text) {
    const QWidget *container = text->parentWidget();
    if (!container || !text->isVisibleTo(container) ||
        !(qobject_cast<const QLabel *>(text) || qobject_cast<const QAbstractButton *>(text)) ||
        ownWords(text).isEmpty())
        return {};
    const QList<Piece> pieces = piecesOf(looseTexts(container), container);
    const QList<qsizetype> lower = lowerOf(pieces);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const qsizetype j = lower.at(i);
        if (j < 0 || (pieces.at(i).widget != text && pieces.at(j).widget != text))
            continue;
        QWidget *upper = pieces.at(i).widget;
        QWidget *under = pieces.at(j).widget;
        const bool upperReads = qobject_cast<QAbstractButton *>(upper) || !qobject_cast<QAbstractButton *>(under);
        return upper == text ? Partner{under, upperReads} : Partner{upper, !upperReads};
    }
    return {};
}

QString CaptionReading::withPartner(const QWidget *text, const QString &ownWords) {
    const Partner partner = partnerOf(text);
    if (!partner.other || !partner.reads)
        return ownWords;
    const QString other = ::ownWords(partner.other);
    return partner.other->y() < text->y() ? other + u' ' + ownWords : ownWords + u' ' + other;
}

bool CaptionReading::isUnderButton(const QWidget *text) {
    const QWidget *parent = text->parentWidget();
    if (!parent || qobject_cast<const QAbstractButton *>(text))
        return false;
    const QPoint middle = text->geometry().center();
    for (QObject *object : parent->children()) {
        auto *button = qobject_cast<QWidget *>(object);
        if (button && button != text && button->isVisibleTo(parent) && readsTextsUnder(button) &&
            button->geometry().contains(middle))
            return true;
    }
    return false;
}
