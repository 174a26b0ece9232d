#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// A title on the left and its value on the right.
class MyRichCaseStyleThreeCell : public TableViewCell {
    Q_OBJECT
public:
    explicit MyRichCaseStyleThreeCell(QWidget *parent = nullptr);
    QLabel *titleLable() const { return m_titleLable; }
    QLabel *valueLabel() const { return m_valueLabel; }
    void setTrailConstraints(int trail);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLable;
    QLabel *m_valueLabel;
    int m_trail = 15;
};

// The bound card: the bank's name above the card number.
class AuthorInfoCell : public TableViewCell {
    Q_OBJECT
public:
    explicit AuthorInfoCell(QWidget *parent = nullptr);
    QLabel *bankNameLabel() const { return m_bankNameLabel; }
    QLabel *bankCardNoLabel() const { return m_bankCardNoLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_bankNameLabel;
    QLabel *m_bankCardNoLabel;
};
