#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;

// The bound bank card: the bank's name over the card number.
class AuthorInfoCell : public TableViewCell {
    Q_OBJECT
public:
    explicit AuthorInfoCell(QWidget *parent = nullptr);

    BlackLabel *bankNameLabel() const { return m_bankNameLabel; }
    GrayLabel *bankCardNoLabel() const { return m_bankCardNoLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BlackLabel *m_bankNameLabel;
    GrayLabel *m_bankCardNoLabel;
};
