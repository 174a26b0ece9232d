#pragma once

#include <QWidget>

// The footer under the wizard's second step.
class AddGroupSetp2Footer : public QWidget {
    Q_OBJECT
public:
    explicit AddGroupSetp2Footer(QWidget *parent = nullptr);
};
