#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class Button;
class GrayLabel;

// The real-name form's bank row: a title and the chosen bank under a see-through button, which a tap, Space or Return
// presses to open the bank picker and a screen reader reads by the row's words.
class AuthorStyleTwoCell : public TableViewCell {
    Q_OBJECT
public:
    explicit AuthorStyleTwoCell(QWidget *parent = nullptr);

    BlackLabel *titleLable() const { return m_titleLable; }
    GrayLabel *valueLabel() const { return m_valueLabel; }
    Button *chooseButton() const { return m_chooseButton; }

Q_SIGNALS:
    void tapped();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BlackLabel *m_titleLable;
    GrayLabel *m_valueLabel;
    Button *m_chooseButton;
};
