#pragma once

#include "platform/Button.h"

#include <QPointer>
#include <QWidget>

// Base of table headers: like BaseFooterView, with the header's main button reachable as actionBtn.
class BaseTableHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit BaseTableHeaderView(QWidget *parent = nullptr);

    QObject *delegate() const { return m_delegate; }
    void setDelegate(QObject *delegate) { m_delegate = delegate; }
    Button *actionBtn() const { return m_actionBtn; }
    void setActionBtn(Button *btn) { m_actionBtn = btn; }

    virtual void btnAction(Button *btn);

private:
    QPointer<QObject> m_delegate;
    QPointer<Button> m_actionBtn;
};
