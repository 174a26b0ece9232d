#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// One line of rates and estimates under an amount.
class BuyFundTipCell : public TableViewCell {
    Q_OBJECT
public:
    explicit BuyFundTipCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);
    QLabel *tipLabel() const { return m_tipLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_tipLabel = nullptr;
};
