#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class Button;
class GrayLabel;
class QLabel;

// A fund row of the add-fund screen and of its search results: name, code, a hint and the add button.
class ResultsTableViewCell : public BaseCell {
    Q_OBJECT
public:
    static const QString Identifier;
    static constexpr int RowHeight = 73;

    explicit ResultsTableViewCell(QWidget *parent = nullptr);

    BlackLabel *fundNameLB = nullptr;
    GrayLabel *fundCodeLB = nullptr;
    QLabel *hintLB = nullptr;
    Button *addBtn = nullptr;
};
