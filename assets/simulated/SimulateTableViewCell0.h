#pragma once

#include "platform/TableViewCell.h"

class MyFoundDetailHeadView;

// A plain row carrying the held-fund head: the simulated holding's and another user's account figures.
class SimulateTableViewCell0 : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int RowHeight = 150;

    explicit SimulateTableViewCell0(QWidget *parent = nullptr);

    MyFoundDetailHeadView *headView() const { return m_headView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    MyFoundDetailHeadView *m_headView;
};
