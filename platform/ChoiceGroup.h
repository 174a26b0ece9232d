#pragma once

#include <QWidget>

// What holds the choices of one question, of which one is chosen: a screen reader hears it as a group named by the
// question, each choice in it a radio button (Button::setChoice), so the question is read with the choice a reader
// lands on.
class ChoiceGroup : public QWidget {
    Q_OBJECT
public:
    explicit ChoiceGroup(const QString &question, QWidget *parent = nullptr);
};
