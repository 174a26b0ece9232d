#pragma once

#include "platform/TableViewCell.h"

// The seed-user banner over the code form: the badge and what a seed user is.
class VerifySeedUserTableViewCell0 : public TableViewCell {
    Q_OBJECT
public:
    explicit VerifySeedUserTableViewCell0(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
