#pragma once

#include "core/widgets/BaseCell.h"

class Button;
class QLabel;

// The reason of a recommendation, folded to four lines until "查看原文" unfolds it.
class IndexHeaderTableViewCell : public BaseCell {
    Q_OBJECT
public:
    // The height of the reason laid out in system font 14 across the screen less 30 points.
    static qreal textHeight(const QString &describe, qreal screenWidth);
    // The button shows only for a reason taller than 70 points.
    static bool showsButton(qreal textHeight);
    // Taller than 78 points: four lines plus 43 while folded, the whole text plus 58 unfolded; else the text
    // plus 43.
    static qreal rowHeight(qreal textHeight, bool unfolded);

    explicit IndexHeaderTableViewCell(QWidget *parent = nullptr);

    QLabel *descLB() const { return m_descLB; }
    Button *originAricleBtn() const { return m_originAricleBtn; }

    void setReason(const QString &describe, bool unfolded);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_descLB;
    Button *m_originAricleBtn;
    bool m_unfolded = false;
};
