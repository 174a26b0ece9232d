#pragma once

#include <QWidget>

// A strip of tabs made of buttons (each a Button with the role of a page tab): a screen reader reads it as a list of
// its tabs alone, the selected one selected; what it lays under them, the tabs' pictures and words, it hears in
// their names. Without a name of its own the strip is named by its tabs.
class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget *parent = nullptr);
};
