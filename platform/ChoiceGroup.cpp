/*
 * Gives a plain container its question as its accessible name.
 */
#include "platform/ChoiceGroup.h"

ChoiceGroup::ChoiceGroup(const QString &question, QWidget *parent)
    : QWidget(parent) {
    setAccessibleName(question);
}
