#pragma once

#include <QAccessibleWidget>

class ZCTradeInputView;

// The trade-password box as a screen reader sees it: a password field whose text is one dot for each digit typed,
// so it hears each key and how many are in, never a digit.
class AccessibleTradeInput : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleTradeInput(ZCTradeInputView *box);

    // Installs the interface for every box; done once.
    static void install();
    static QString dots(int count);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    ZCTradeInputView *box() const;
};
