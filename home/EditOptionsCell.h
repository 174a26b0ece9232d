#pragma once

#include "core/widgets/BaseCell.h"

class Button;
class QLabel;
struct OptionFundModel;

// A row of the watch-list editor: the delete control (tap, then confirm "删除"), code and name, the move-to-top
// button and the reorder handle. Buttons reach the delegate through btnAction() with the row's index path; a
// drag on the handle reports how far the finger went.
class EditOptionsCell : public BaseCell {
    Q_OBJECT
public:
    static const QString Identifier;
    enum Tag { OnTopTag = 1, DeleteTag = 2 };

    explicit EditOptionsCell(QWidget *parent = nullptr);

    QLabel *numberLabel() const { return m_numberLabel; }
    QLabel *nameLabel() const { return m_nameLabel; }
    Button *onTopButton() const { return m_onTopButton; }
    Button *deleteControl() const { return m_deleteControl; }
    Button *deleteButton() const { return m_deleteButton; }
    QWidget *reorderHandle() const { return m_reorderHandle; }

    void setItem(const OptionFundModel &item, bool programme);
    void prepareForReuse() override;

Q_SIGNALS:
    // The handle was dragged and let go `distance` points lower (negative: higher).
    void reorderDragged(const IndexPath &indexPath, qreal distance);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setDeleteShown(bool shown);

    QLabel *m_numberLabel;
    QLabel *m_nameLabel;
    Button *m_onTopButton;
    Button *m_deleteControl;
    Button *m_deleteButton;
    QWidget *m_reorderHandle;
    bool m_programme = false;
    qreal m_dragStart = 0;
};
