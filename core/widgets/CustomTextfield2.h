#pragma once

#include <QLineEdit>

// A text field whose text sits 10 points in from the left and 10 from the right.
class CustomTextfield2 : public QLineEdit {
    Q_OBJECT
public:
    explicit CustomTextfield2(QWidget *parent = nullptr);
};
