#pragma once

#include "core/widgets/BaseCell.h"

class Button;
class QLabel;

// One history entry with its delete button.
class SearchHistoryTableViewCell : public BaseCell {
    Q_OBJECT
public:
    explicit SearchHistoryTableViewCell(QWidget *parent = nullptr);
    QLabel *leftTitleLB = nullptr;
    Button *deleteBtn = nullptr;
};
