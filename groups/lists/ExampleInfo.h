#pragma once

#include <QString>

// One row of the example list: its text and the class name of the screen it opens.
struct ExampleInfo {
    QString title;
    QString vcName;
};
