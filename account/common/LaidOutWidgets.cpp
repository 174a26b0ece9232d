/*
 * Walks the layout's items by index, shows each widget and calls itself for nested layouts;
 * spacers are neither and are passed over.
 */
#include "account/common/LaidOutWidgets.h"

#include <QLayout>
#include <QWidget>

void showLaidOutWidgets(QLayout *layout) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *widget = item->widget())
            widget->show();
        else if (QLayout *nested = item->layout())
            showLaidOutWidgets(nested);
    }
}
