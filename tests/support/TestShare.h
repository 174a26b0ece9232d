#pragma once

#include <QString>
#include <QStringList>

// A long test can run in shares side by side, each a CTest test of its own given "k/n" (k from 1) in
// ORBELUNE_TEST_SHARE: share k takes the rows of its tables whose place is k - 1 modulo n. Without it the one share
// takes every row.
struct TestShare {
    int index = 0;
    int count = 1;

    static TestShare current() {
        const QStringList parts = qEnvironmentVariable("ORBELUNE_TEST_SHARE").split(u'/');
        TestShare share;
        if (parts.size() == 2 && parts[0].toInt() >= 1 && parts[0].toInt() <= parts[1].toInt())
            share = {parts[0].toInt() - 1, parts[1].toInt()};
        return share;
    }
    bool takes(int place) const { return place % count == index; }
    // What the share adds to its test's name, so that its folders are its own.
    QString suffix() const { return count == 1 ? QString() : QStringLiteral("_%1").arg(index + 1); }
};
