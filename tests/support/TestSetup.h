#pragma once

#include "tests/support/TestShare.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

// Like QTEST_MAIN, with standard paths in test mode under a name of the test's (and its share's) own, emptied before
// the run: tests never touch a user's data nor each other's when CTest runs them in parallel.
#define ORBELUNE_TEST_MAIN(TestObject)                                                                                 \
    int main(int argc, char **argv) {                                                                                  \
        QStandardPaths::setTestModeEnabled(true);                                                                      \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setOrganizationName(QStringLiteral("Orbelune"));                                                 \
        QApplication::setApplicationName(QStringLiteral(#TestObject) + TestShare::current().suffix());                 \
        for (auto location : {QStandardPaths::AppDataLocation, QStandardPaths::CacheLocation})                         \
            QDir(QStandardPaths::writableLocation(location)).removeRecursively();                                      \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
