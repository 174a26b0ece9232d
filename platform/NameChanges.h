#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Tells a screen reader that listens the new name of a control whose name is made of its parts (a row of its texts,
// a button of its labels, a caption with its value): nothing else tells it, and a reader keeps the name it was told.
// The interfaces that make such names report each name they give; a paint of the control, of what it holds or of
// a text beside it, as a changed text paints, has the names it may have changed made again and each that did sent
// as a name change.
class NameChanges : public QObject {
public:
    // Installs the watch; done once.
    static void install();
    // `control` was named `name` to a reader.
    static void told(const QWidget *control, const QString &name);

protected:
    // Handed the paint of every widget.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NameChanges() = default;
    // Sends the change of every name told that the widgets painted since may have changed.
    void tell();

    bool m_scheduled = false;
};
