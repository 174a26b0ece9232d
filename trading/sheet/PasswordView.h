#pragma once

#include "core/widgets/BaseFooterView.h"

class Button;
class QLabel;

// The trade-password panel laid over a screen: a white box with the six cells, a cancel and a confirm button
// (tag 1). Its buttons go to the delegate. Esc and Return in its box do what its cancel and confirm do.
class PasswordView : public BaseFooterView {
    Q_OBJECT
public:
    static constexpr int FireTag = 1;
    static constexpr int CancelTag = 2;

    explicit PasswordView(QWidget *parent = nullptr);

    QWidget *passView() const { return m_passView; }
    Button *cancelButton() const { return m_cancelButton; }
    Button *fireButton() const { return m_fireButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_passView;
    QLabel *m_titleLabel;
    Button *m_cancelButton;
    Button *m_fireButton;
};
