#pragma once

#include "platform/TableViewCell.h"

class ImageView;
class QLabel;
class SepratorLineVertical;

// One category of the real account: its icon and name, its value, the last day's profit and a hint.
class MyRichTableCell : public TableViewCell {
    Q_OBJECT
public:
    explicit MyRichTableCell(QWidget *parent = nullptr);

    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *amountLable() const { return m_amountLable; }
    QLabel *profitLabel() const { return m_profitLabel; }
    ImageView *iconImage() const { return m_iconImage; }
    SepratorLineVertical *verticleLine() const { return m_verticleLine; }
    QLabel *hintLB() const { return m_hintLB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_nameLabel;
    QLabel *m_amountLable;
    QLabel *m_profitLabel;
    ImageView *m_iconImage;
    SepratorLineVertical *m_verticleLine;
    QLabel *m_hintLB;
    QLabel *m_profitCaption;
    QLabel *m_indicator;
};
