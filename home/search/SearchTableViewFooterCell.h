#pragma once

#include "core/widgets/BaseCell.h"

class Button;
class QLabel;

// The more row of a folded search result section; its button unfolds the section.
class SearchTableViewFooterCell : public BaseCell {
    Q_OBJECT
public:
    explicit SearchTableViewFooterCell(QWidget *parent = nullptr);
    QLabel *moreLB = nullptr;
    Button *moreBtn = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
