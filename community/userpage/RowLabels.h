#pragma once

#include "platform/Fonts.h"

#include <QWidget>

// A label of the user page's rows in the system font, vertically centred.
template <class Label> Label *rowLabel(QWidget *parent, int size, Qt::Alignment alignment = Qt::AlignLeft) {
    auto *made = new Label(parent);
    made->setFont(Fonts::system(size));
    made->setAlignment(alignment | Qt::AlignVCenter);
    return made;
}
