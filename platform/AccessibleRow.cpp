#include "platform/AccessibleRow.h"

#include "platform/Accessibility.h"
#include "platform/KeyFocus.h"
#include "platform/Label.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>

AccessibleRow::AccessibleRow(QWidget *cell)
    : AccessibleContainer(cell, QAccessible::ListItem) {}

namespace {

// A text of a row, where it shows.
struct Piece {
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

// A caption and its value are short texts, one of them a figure, one straight over the other (each in the other's
// column, or both starting at one edge), unless one of them reads with a caption or value just beside it on its
// line.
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
    if (upper.text.size() > ShortText || lower.text.size() > ShortText ||
        Label::isFigure(upper.text) == Label::isFigure(lower.text) || lower.rect.center().y() <= upper.rect.bottom() ||
        gap > qMax(upper.rect.height(), lower.rect.height()))
        return -1;
    if (pairedOnLine(upper, pieces) || pairedOnLine(lower, pieces))
        return -1;
    const bool column = within(lower.rect.center().x(), upper.rect) && within(upper.rect.center().x(), lower.rect);
    return column || qAbs(upper.rect.left() - lower.rect.left()) <= 2 ? qMax(0, gap) : -1;
}

} // namespace

QString AccessibleRow::text(QAccessible::Text t) const {
    QString text = AccessibleContainer::text(t);
    if (!text.isEmpty() || t != QAccessible::Name)
        return text;
    QList<QWidget *> shown;
    QList<QWidget *> boxes;
    const auto widgets = widget()->findChildren<QWidget *>();
    QList<QRect> buttons;
    for (QWidget *child : widgets) {
        if (child->isVisibleTo(widget()) && qobject_cast<QAbstractButton *>(child))
            buttons << QRect(child->mapTo(widget(), QPoint(0, 0)), child->size());
    }
    // The words a see-through button lies over are its own, said with it; a sign alone (a chevron) says nothing.
    const auto ownWords = [this, &buttons](const QWidget *child) {
        const QPoint middle = child->mapTo(widget(), child->rect().center());
        return std::none_of(buttons.cbegin(), buttons.cend(),
                            [&middle](const QRect &button) { return button.contains(middle); });
    };
    // What a container clips away, as a page of a pager scrolled aside, does not show.
    const auto clipped = [this](const QWidget *child) {
        QRect shown(child->mapTo(widget(), QPoint(0, 0)), child->size());
        for (const QWidget *w = child->parentWidget(); w && w != widget(); w = w->parentWidget())
            shown &= QRect(w->mapTo(widget(), QPoint(0, 0)), w->size());
        return (shown & widget()->rect()).isEmpty();
    };
    for (QWidget *child : widgets) {
        if (!child->isVisibleTo(widget()) || qobject_cast<QAbstractButton *>(child) || !ownWords(child) ||
            clipped(child))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
        // A picture or a chart is read where it says something in words.
        const bool picture = iface && (iface->role() == QAccessible::Graphic || iface->role() == QAccessible::Chart);
        if (iface &&
            (iface->role() == QAccessible::StaticText || (picture && !iface->text(QAccessible::Name).isEmpty())))
            shown << child;
        else if (iface && iface->role() == QAccessible::EditableText)
            boxes << child;
    }
    // A row of a form shows no text beside its box but the box's own.
    if (shown.isEmpty())
        shown = boxes;
    QList<Piece> pieces;
    const QList<QList<QWidget *>> lines = KeyFocus::inLines(shown, widget());
    for (qsizetype line = 0; line < lines.size(); ++line) {
        for (QWidget *w : lines.at(line)) {
            const QString said =
                Accessibility::spoken(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name)).simplified();
            if (said.size() > 1 || (said.size() == 1 && said.front().isLetterOrNumber()))
                pieces.append({wordsRect(w, widget()), said, line});
        }
    }
    // Each text and the nearest text straight over or under it that is its caption or value are said together,
    // where each is the other's nearest; the one over wins a tie.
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
    QList<qsizetype> lowerOf(pieces.size(), -1);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const qsizetype j = nearest.at(i);
        if (j >= 0 && nearest.at(j) == i && pieces.at(j).rect.top() > pieces.at(i).rect.top())
            lowerOf[i] = j;
    }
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
        if (lowerOf.contains(i))
            continue;
        if (pieces.at(i).line != line)
            close();
        line = pieces.at(i).line;
        if (lowerOf.at(i) >= 0) {
            close();
            parts << pieces.at(i).text + u' ' + pieces.at(lowerOf.at(i)).text;
        } else {
            words << pieces.at(i).text;
        }
    }
    close();
    return parts.join(QStringLiteral(", "));
}

QStringList AccessibleRow::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleRow::doAction(const QString &actionName) {
    auto *table = qobject_cast<TableView *>(widget()->parentWidget());
    auto *cell = qobject_cast<TableViewCell *>(widget());
    if (actionName == pressAction() && table && cell)
        table->selectRow(table->indexPathForCell(cell));
    else
        QAccessibleWidget::doAction(actionName);
}
