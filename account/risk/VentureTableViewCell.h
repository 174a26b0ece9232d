#pragma once

#include "platform/TableViewCell.h"

// The entry screen's picture and words about why the questionnaire is asked.
class VentureTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit VentureTableViewCell(QWidget *parent = nullptr);

    // The content's distances from the sides and the top.
    void setConstraints(int leading, int trailing, int top);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_leading = 70;
    int m_trailing = 70;
    int m_top = 50;
};
