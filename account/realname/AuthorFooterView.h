#pragma once

#include <QWidget>

class Button;
class FooterViewDelegate;
class GrayLabel;
class QLabel;

// The real-name form's footer: the agreement tick (tag 0) and link (tag 1), and the chosen bank's
// per-payment limit, collapsed until a bank is chosen.
class AuthorFooterView : public QWidget {
    Q_OBJECT
public:
    explicit AuthorFooterView(QWidget *parent = nullptr);

    void setDelegate(FooterViewDelegate *delegate) { m_delegate = delegate; }
    Button *agreeButton() const { return m_agreeButton; }
    QLabel *bankLimit() const { return m_bankLimit; }
    GrayLabel *bankLimitTipLabel() const { return m_bankLimitTipLabel; }

    // Shows the limit line with `limit` and moves the agreement below it.
    void showBankLimit(const QString &limit);

    void btnAction(Button *btn);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    FooterViewDelegate *m_delegate = nullptr;
    Button *m_agreeButton;
    GrayLabel *m_agreeLabel;
    Button *m_agreementLink;
    GrayLabel *m_bankLimitTipLabel;
    QLabel *m_bankLimit;
};
