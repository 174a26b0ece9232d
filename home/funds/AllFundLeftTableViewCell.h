/*
 * Declares a table row of two labels whose highlight and last-row look are plain flags, read when
 * the row is painted.
 */
#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// The frozen column of the all-funds table: the fund's name over its code.
class AllFundLeftTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;

    explicit AllFundLeftTableViewCell(QWidget *parent = nullptr);

    QLabel *titleLB() const { return m_titleLB; }
    QLabel *codeLB() const { return m_codeLB; }
    void setLastRow(bool last);
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Both labels are children of the row, which deletes them; callers of the getters must not.
    QLabel *m_titleLB;
    QLabel *m_codeLB;
    bool m_lastRow = false;
    bool m_highlighted = false;
};
