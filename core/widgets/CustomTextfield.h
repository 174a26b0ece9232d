#pragma once

#include <QLineEdit>

class Button;

// A text field in the app's input colours with its clear button near the right edge.
class CustomTextfield : public QLineEdit {
    Q_OBJECT
public:
    explicit CustomTextfield(QWidget *parent = nullptr);

    // Where the clear button sits, from the field's frame whatever it is asked about.
    QRect clearButtonRect() const;
    Button *clearButton() const { return m_clearButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateClearButton();
    Button *m_clearButton;
};
