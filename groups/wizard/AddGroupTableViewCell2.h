#pragma once

#include "platform/TableViewCell.h"

class QPlainTextEdit;

// The tall row of the wizard's first step: the group's investment idea.
class AddGroupTableViewCell2 : public TableViewCell {
    Q_OBJECT
public:
    explicit AddGroupTableViewCell2(QWidget *parent = nullptr);

    QPlainTextEdit *textView = nullptr;
};
