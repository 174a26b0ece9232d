#pragma once

#include "platform/TableViewCell.h"

// The invitation banner: a picture with the call to invite friends.
class PersonalInfoCenterTableViewCell3_x : public TableViewCell {
    Q_OBJECT
public:
    explicit PersonalInfoCenterTableViewCell3_x(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
