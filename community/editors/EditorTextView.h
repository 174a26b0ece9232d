#pragma once

#include <QTextEdit>

#include <functional>

// The editors' text view. Every change the user makes (typing, deleting, pasting, an input method's text) is first
// put to shouldChangeText with the range it replaces and the new text, and does not happen when that refuses it.
// Pasting takes plain text only, so nothing from outside brings markup or pictures into a post.
class EditorTextView : public QTextEdit {
    Q_OBJECT
public:
    using ShouldChangeText = std::function<bool(int position, int length, const QString &replacement)>;

    explicit EditorTextView(QWidget *parent = nullptr);

    void setShouldChangeText(ShouldChangeText shouldChange) { m_shouldChange = std::move(shouldChange); }
    // The text with each picture as one U+FFFC, at the document's own positions.
    QString plainText() const;
    int selectionStart() const;

Q_SIGNALS:
    void didBeginEditing();
    void didEndEditing();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool allows(int position, int length, const QString &replacement) const;
    bool allowsReplacingSelection(const QString &replacement) const;

    ShouldChangeText m_shouldChange;
};
