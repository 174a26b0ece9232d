#pragma once

#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/TableView.h"
#include "platform/Window.h"

class QLabel;
class SepratorLineHorizontal;
class SepratorLineVertical;

// Building blocks of rows laid out in code on the phone's 375-point width.
namespace CellKit {

constexpr int ScreenWidth = Window::Width;

template <class Kind = Label>
Kind *label(QWidget *parent, const QRect &frame, int pixelSize,
            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto *label = new Kind(parent);
    label->setGeometry(frame);
    label->setFont(Fonts::system(pixelSize));
    label->setAlignment(alignment);
    return label;
}

// A caption fixed in the row's layout.
QLabel *caption(QWidget *parent, const QString &text, const QRect &frame, int pixelSize = 13,
                const char *color = "999999", Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A screen's list, the screen its data source and delegate, rows drawing their own separators.
template <class Screen> TableView *table(Screen *screen) {
    auto *table = new TableView(screen);
    table->setDataSource(screen);
    table->setDelegate(screen);
    table->setSeparatorsVisible(false);
    return table;
}

SepratorLineHorizontal *hline(QWidget *parent, qreal y, qreal x = 0, qreal width = ScreenWidth);
SepratorLineVertical *vline(QWidget *parent, qreal x, qreal y, qreal height);

} // namespace CellKit
