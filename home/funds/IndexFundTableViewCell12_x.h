#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// A title row of a recommendation: "推荐理由", "相关基金", or the column titles over its funds.
class IndexFundTableViewCell12_x : public TableViewCell {
    Q_OBJECT
public:
    explicit IndexFundTableViewCell12_x(QWidget *parent = nullptr);

    QLabel *title1Label() const { return m_title1Label; }
    QLabel *title2Label() const { return m_title2Label; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_title1Label;
    QLabel *m_title2Label;
};
