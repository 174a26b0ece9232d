#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;

// An allocation pie under its title and report date; the pie goes into stockPropertyView.
class FundDeposition2TableViewCell0 : public TableViewCell {
    Q_OBJECT
public:
    explicit FundDeposition2TableViewCell0(QWidget *parent = nullptr);

    BlackLabel *titleLB;
    GrayLabel *timeLB;
    QWidget *stockPropertyView;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
