#pragma once

#include <QWidget>

class Button;
class FooterViewDelegate;
class QLabel;

// The redeem screen's footer: the warning line, the confirm button, the fund's redemption note and the sales
// disclosure.
class SaleFundFooter : public QWidget {
    Q_OBJECT
public:
    explicit SaleFundFooter(QWidget *parent = nullptr);

    QLabel *warningLabel() const { return m_warningLabel; }
    QLabel *tipLabel() const { return m_tipLabel; }
    Button *sureButton() const { return m_sureButton; }
    void setDelegate(FooterViewDelegate *delegate) { m_delegate = delegate; }
    void setTipConstraint(int top);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContent();

    FooterViewDelegate *m_delegate = nullptr;
    QLabel *m_warningLabel;
    QLabel *m_tipLabel;
    Button *m_sureButton;
    QLabel *m_disclosure;
    int m_tipConstraint = 10;
};
