#pragma once

#include <QPointer>
#include <QWidget>

class Button;

// Base of footers and panels: every button's tap goes to btnAction(), which forwards it to the delegate
// (an ActionInViewDelegate) with this view.
class BaseFooterView : public QWidget {
    Q_OBJECT
public:
    explicit BaseFooterView(QWidget *parent = nullptr);

    QObject *delegate() const { return m_delegate; }
    void setDelegate(QObject *delegate) { m_delegate = delegate; }

    virtual void btnAction(Button *btn);

private:
    QPointer<QObject> m_delegate;
};
