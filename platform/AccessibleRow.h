#pragma once

#include "platform/AccessibleContainer.h"

// A row of a list as a screen reader sees it: a list item named by the texts it shows, in reading order, else by
// the text boxes it holds, else by its controls, with a press action that chooses it as a tap does while it is a row of
// a list.
class AccessibleRow : public AccessibleContainer {
public:
    explicit AccessibleRow(QWidget *cell);

    // The texts `cell` shows, the pictures and charts of it that say something and the boxes that show a value they
    // do not take, as its name reads them; the text boxes it holds that take one go to `boxes`, where given. What a
    // button reads, and what its container clips away, are left out.
    static QList<QWidget *> readTexts(const QWidget *cell, QList<QWidget *> *boxes = nullptr);

    // What the row reads as now, as its name says it, without taking it for what a reader heard.
    QString words() const;

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    // A press chooses the row the reader heard: where the list bound this row's cell to another row since, the row
    // in view that reads as it heard, if any.
    void doAction(const QString &actionName) override;

private:
    // Whether what `child` shows lies clipped away by a container inside `cell`, as a page of a pager scrolled aside.
    static bool isClipped(const QWidget *child, const QWidget *cell);

    // What a screen reader last heard the row read as.
    mutable QString m_heard;
};
