#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class QLabel;
class QLineEdit;

// The form row of the real-name, buy, sell and password screens: a title and an input. The screen sets the
// title's width and the gap before the input.
class AuthorStyleOneCell : public TableViewCell {
    Q_OBJECT
public:
    explicit AuthorStyleOneCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLineEdit *valueInput() const { return m_valueInput; }
    void setLabelWidthConstraint(int width);
    void setValueConstraint(int gap);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel;
    QLineEdit *m_valueInput;
    int m_labelWidth = 80;
    int m_valueGap = 10;
};

// A plain cell with a title on the left.
class HeaderCellTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit HeaderCellTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);
    BlackLabel *leftTItleLB() const { return m_leftTItleLB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BlackLabel *m_leftTItleLB;
};
