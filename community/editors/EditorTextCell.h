#pragma once

#include "platform/TableViewCell.h"

class EditorTextView;
class QLabel;

// The compose screen's one row: the text view with its grey hint.
class EditorTextCell : public TableViewCell {
    Q_OBJECT
public:
    explicit EditorTextCell(QWidget *parent = nullptr);

    EditorTextView *textView() const { return m_textView; }
    QLabel *hintLabel() const { return m_hintLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    EditorTextView *m_textView;
    QLabel *m_hintLabel;
};
