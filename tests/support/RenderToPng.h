#pragma once

#include <QDir>
#include <QWidget>

// Renders a widget as it shows now to <build folder>/screenshots/<name>.png and returns the path, so a person
// can look at what a test built.
inline QString renderToPng(QWidget *widget, const QString &name) {
    const QString folder = QStringLiteral(QT_TESTCASE_BUILDDIR "/screenshots");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}
