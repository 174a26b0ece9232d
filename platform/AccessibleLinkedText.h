#pragma once

#include "platform/AccessibleItems.h"

class LinkedText;

// A text with links as a screen reader sees it: its words as its name and value and through the text interface,
// its links as items it holds.
class AccessibleLinkedText : public AccessibleItems, public QAccessibleTextInterface {
public:
    AccessibleLinkedText(QWidget *widget, LinkedText *text);

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // The text interface: the whole text, read only, with nothing selected.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Where `offset`, a character of the drawn text, lies in the text a screen reader is given.
    static int spokenOffset(const QString &text, int offset);

private:
    LinkedText *m_text;
};
