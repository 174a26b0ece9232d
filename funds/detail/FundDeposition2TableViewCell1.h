#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class GridTableView;

// A holdings grid under its title and report date.
class FundDeposition2TableViewCell1 : public TableViewCell {
    Q_OBJECT
public:
    explicit FundDeposition2TableViewCell1(QWidget *parent = nullptr);

    BlackLabel *titleLB;
    GrayLabel *timeLB;
    GridTableView *gridTableView;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
