#pragma once

#include "core/widgets/BaseCell.h"

class Button;
class QLabel;

// A programme hit: name, description and the watch-list button.
class SearchTableViewCell1_x : public BaseCell {
    Q_OBJECT
public:
    explicit SearchTableViewCell1_x(QWidget *parent = nullptr);
    QLabel *titleLB = nullptr;
    QLabel *descriptionLB = nullptr;
    Button *addBtn = nullptr;
};
