#pragma once

#include <QObject>

// Decides where the focus goes as a panel that takes the keys shows and goes, over the window or over part of a
// screen: into it as it shows, and back where it was as it goes, else to what is then on top. Handed the show and
// hide of every widget.
class PanelFocus : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
