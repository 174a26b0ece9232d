#pragma once

#include <QStandardPaths>
#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, with the app's names set and standard paths pointed at a test folder, so tests never touch
// a user's data.
#define ORBELUNE_TEST_MAIN(TestObject)                                                                            \
    int main(int argc, char **argv)                                                                               \
    {                                                                                                             \
        QStandardPaths::setTestModeEnabled(true);                                                                 \
        QApplication app(argc, argv);                                                                             \
        QApplication::setApplicationName(QStringLiteral("Orbelune"));                                             \
        QApplication::setOrganizationName(QStringLiteral("Orbelune"));                                            \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                  \
        TestObject tc;                                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                \
        return QTest::qExec(&tc, argc, argv);                                                                     \
    }
