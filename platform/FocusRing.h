#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// The ring around the control that has the keyboard focus, drawn over the window once a key is pressed and until
// the next tap, so a person at the keyboard sees where the next key goes.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget *window);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *focus);
    void place();

    QPointer<QWidget> m_target;
    QList<QPointer<QWidget>> m_watched;
};
