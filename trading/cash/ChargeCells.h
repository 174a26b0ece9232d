#pragma once

#include "platform/TableViewCell.h"

class QLineEdit;

// The amount row of the top-up and withdraw screen.
class ChargeTableViewCell0_1 : public TableViewCell {
    Q_OBJECT
public:
    explicit ChargeTableViewCell0_1(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);
    QLineEdit *amountValueTF() const { return m_amountValueTF; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *m_amountValueTF;
};
