#pragma once

#include "funds/models/Funt_profitInfo.h"
#include "funds/models/MoneyFundInfo.h"
#include "platform/Accessibility.h"

#include <QAccessible>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QtMath>

// Made-up chart data and a PNG writer for looking at the charts.
namespace ChartFixtures {

// A month of trading days: the fund climbs, the index dips, the average drifts.
inline QList<Funt_profitInfo> oneMonth() {
    QList<Funt_profitInfo> items;
    for (int day = 0; day < 22; ++day) {
        Funt_profitInfo item;
        item.date = QStringLiteral("2016-03-%1").arg(day + 1, 2, 10, QLatin1Char('0'));
        item.ljProfit = QString::number(day * 0.42 + 1.3 * qSin(day / 2.0), 'f', 2);
        item.hzProfit = QString::number(-1.8 * qSin(day / 4.0) + day * 0.05, 'f', 2);
        item.tlProfit = QString::number(day * 0.18 - 0.6, 'f', 2);
        items.append(item);
    }
    return items;
}

inline QList<MoneyFundInfo> yields() {
    QList<MoneyFundInfo> items;
    for (int day = 0; day < 30; ++day) {
        MoneyFundInfo item;
        item.setDATE(QString::number(1456761600 + day * 86400));
        item.YIELD7DAY = QString::number(2.45 + 0.12 * qSin(day / 3.0), 'f', 4);
        items.append(item);
    }
    return items;
}

// Renders the widget on white, as the page shows it, into the build folder and returns the image.
inline QImage render(QWidget &widget, const QString &name) {
    QImage image(widget.size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QDir().mkpath(QStringLiteral(QT_TESTCASE_BUILDDIR "/png"));
    image.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/png/%1.png").arg(name));
    return image;
}

// A chart as a screen reader finds it: its role, its name and what it says it shows.
struct Heard {
    QAccessible::Role role;
    QString name;
    QString description;
};

inline Heard heard(QWidget &chart) {
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&chart);
    return {read->role(), read->text(QAccessible::Name), read->text(QAccessible::Description)};
}

} // namespace ChartFixtures
