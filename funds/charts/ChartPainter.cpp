/*
 * Turns the items of a chart scene into QPainter calls. The overload without a range hands over to
 * the ranged one, which visits the items in list order with one overloaded functor, so later items
 * cover earlier ones. The functor sets the pen, brush or font each item needs, and the caller's
 * painter state is restored at the end.
 */
#include "funds/charts/ChartPainter.h"

#include "funds/charts/ChartStyle.h"
#include "platform/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>

QStringList ChartScene::texts() const {
    QStringList found;
    for (const ChartText &text : all<ChartText>())
        found.append(text.text);
    return found;
}

namespace {

struct ItemPainter {
    QPainter &painter;

    void operator()(const ChartLine &line) const {
        if (line.points.size() < 2)
            return;
        QPen pen(line.color, line.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        // Qt counts dashes in pen widths, so dividing keeps them 2 points long: width 0.5 gives 4,
        // and 4 times 0.5 is 2.
        if (line.dashed && line.width > 0)
            pen.setDashPattern({2 / line.width, 2 / line.width});
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line.points);
    }

    void operator()(const ChartRect &rect) const {
        painter.setPen(Qt::NoPen);
        painter.setBrush(rect.color);
        if (rect.ellipse)
            painter.drawEllipse(rect.rect);
        else
            painter.drawRect(rect.rect);
    }

    void operator()(const ChartText &text) const {
        const QFont font = Fonts::system(text.pixelSize);
        painter.setFont(font);
        painter.setPen(text.color);
        const QString shown = QFontMetricsF(font).elidedText(text.text, Qt::ElideRight, text.rect.width());
        painter.drawText(text.rect, int(text.alignment | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip), shown);
    }

    void operator()(const ChartShape &shape) const {
        // A QPen of width 0 would still draw a hairline, hence no pen at all.
        painter.setPen(shape.width > 0 ? QPen(shape.stroke, shape.width) : QPen(Qt::NoPen));
        painter.setBrush(shape.fill);
        painter.drawPath(shape.path);
    }
};

} // namespace

void ChartPainter::paint(QPainter &painter, const ChartScene &scene) {
    paint(painter, scene, 0);
}

void ChartPainter::paint(QPainter &painter, const ChartScene &scene, qsizetype from, qsizetype to) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ItemPainter itemPainter{painter};
    // A negative `to` means the end, and a larger one is cut to the item count.
    const qsizetype end = to < 0 ? scene.items.size() : qMin(to, scene.items.size());
    for (qsizetype i = qMax<qsizetype>(0, from); i < end; ++i)
        std::visit(itemPainter, scene.items.at(i));
    painter.restore();
}
