#pragma once

#include <QTextEdit>

class QMenu;

// A text view that never offers or accepts paste.
class NoPasteTextView : public QTextEdit {
    Q_OBJECT
public:
    explicit NoPasteTextView(QWidget *parent = nullptr);
    // The edit menu a long press shows: the standard one without paste.
    QMenu *createEditMenu(const QPoint &position);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};
