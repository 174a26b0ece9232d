/*
 * Builds a centred grey label that the given view owns as its parent.
 */
#include "core/widgets/EmptyWords.h"

#include "platform/Fonts.h"
#include "platform/Label.h"

Label *EmptyWords::make(QWidget *view, const QString &text, int fontSize, const QRect &where) {
    auto *words = new Label(text, view);
    words->setFont(Fonts::system(fontSize));
    words->setTextColor(QColor(0x999999));
    words->setAlignment(Qt::AlignCenter);
    words->setGeometry(where);
    // A child added to a view already on screen stays hidden until shown.
    words->show();
    return words;
}
