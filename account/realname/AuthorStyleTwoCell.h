#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;

// The real-name form's bank row: a title and the chosen bank; a tap opens the bank picker.
class AuthorStyleTwoCell : public TableViewCell {
    Q_OBJECT
public:
    explicit AuthorStyleTwoCell(QWidget *parent = nullptr);

    BlackLabel *titleLable() const { return m_titleLable; }
    GrayLabel *valueLabel() const { return m_valueLabel; }

Q_SIGNALS:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    BlackLabel *m_titleLable;
    GrayLabel *m_valueLabel;
};
