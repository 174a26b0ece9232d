#pragma once

#include "core/widgets/BaseCell.h"

class QLabel;

// The heading row of a search result section.
class SearchTableViewHeaderCell : public BaseCell {
    Q_OBJECT
public:
    explicit SearchTableViewHeaderCell(QWidget *parent = nullptr);
    QLabel *titleLB = nullptr;
};
