#include "platform/AccessibleRow.h"

#include "platform/Accessibility.h"
#include "platform/KeyFocus.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"

#include <QAbstractButton>

AccessibleRow::AccessibleRow(QWidget *cell)
    : QAccessibleWidget(cell, QAccessible::ListItem) {}

namespace {

QRect rectIn(const QWidget *widget, const QWidget *origin) {
    return QRect(widget->mapTo(origin, QPoint(0, 0)), widget->size());
}

// For each text of `lower`, the line under `upper`, the text of `upper` it sits under; empty unless each sits under
// one of its own, close under the line. Such lines are read column by column, each caption with its value.
QList<qsizetype> columnsOver(const QList<QWidget *> &upper, const QList<QWidget *> &lower, const QWidget *origin) {
    QRect above;
    for (const QWidget *w : upper)
        above |= rectIn(w, origin);
    QRect below;
    for (const QWidget *w : lower)
        below |= rectIn(w, origin);
    if (below.top() - above.bottom() > above.height())
        return {};
    QList<qsizetype> columns;
    for (const QWidget *w : lower) {
        const int x = rectIn(w, origin).center().x();
        const auto over = std::find_if(upper.cbegin(), upper.cend(), [x, origin](const QWidget *u) {
            const QRect rect = rectIn(u, origin);
            return rect.left() <= x && x <= rect.right();
        });
        if (over == upper.cend() || columns.contains(over - upper.cbegin()))
            return {};
        columns << over - upper.cbegin();
    }
    return columns;
}

} // namespace

QString AccessibleRow::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    if (!text.isEmpty() || t != QAccessible::Name)
        return Accessibility::spoken(text);
    QList<QWidget *> shown;
    QList<QWidget *> boxes;
    const auto widgets = widget()->findChildren<QWidget *>();
    for (QWidget *child : widgets) {
        if (!child->isVisibleTo(widget()) || qobject_cast<QAbstractButton *>(child))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
        // A picture is read where it says something in words.
        if (iface && (iface->role() == QAccessible::StaticText ||
                      (iface->role() == QAccessible::Graphic && !iface->text(QAccessible::Name).isEmpty())))
            shown << child;
        else if (iface && iface->role() == QAccessible::EditableText)
            boxes << child;
    }
    // A row of a form shows no text beside its box but the box's own.
    if (shown.isEmpty())
        shown = boxes;
    const auto said = [](QWidget *w) {
        return Accessibility::spoken(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name)).simplified();
    };
    // Lines go one by one, a line with the line under it column by column; a caption and its value are said
    // together, and what follows is set off by a comma.
    QList<QList<QWidget *>> lines = KeyFocus::inLines(shown, widget());
    for (QList<QWidget *> &line : lines)
        line.removeIf([&said](QWidget *w) { return said(w).isEmpty(); });
    lines.removeIf([](const QList<QWidget *> &line) { return line.isEmpty(); });
    QStringList parts;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QList<QWidget *> &line = lines.at(i);
        const QList<qsizetype> columns =
            i + 1 < lines.size() ? columnsOver(line, lines.at(i + 1), widget()) : QList<qsizetype>();
        if (columns.isEmpty()) {
            QStringList words;
            for (QWidget *w : line)
                words << said(w);
            parts << words.join(u' ');
            continue;
        }
        for (qsizetype k = 0; k < line.size(); ++k) {
            const qsizetype under = columns.indexOf(k);
            parts << (under < 0 ? said(line.at(k)) : said(line.at(k)) + u' ' + said(lines.at(i + 1).at(under)));
        }
        ++i;
    }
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
