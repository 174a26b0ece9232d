#pragma once

#include "platform/Label.h"

// A label that takes the dark input colour every time its text is set.
class CustomLabel : public Label {
    Q_OBJECT
public:
    explicit CustomLabel(QWidget *parent = nullptr);
    void setText(const QString &text);
};
