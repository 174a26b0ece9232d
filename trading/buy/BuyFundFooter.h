#pragma once

#include <QPointer>
#include <QWidget>

class Button;
class FooterViewDelegate;
class QLabel;

// The buy screen's footer: the warning line, the agreement box (tag 0), the confirm button (tag 1), the fund's
// three buy tips and the sales disclosure. Its buttons go to the delegate's footerBtnDidClick().
class BuyFundFooter : public QWidget {
    Q_OBJECT
public:
    static constexpr int AgreeTag = 0;
    static constexpr int SureTag = 1;

    explicit BuyFundFooter(QWidget *parent = nullptr);

    QLabel *warningLabel() const { return m_warningLabel; }
    Button *agreeBtn() const { return m_agreeBtn; }
    Button *sureButton() const { return m_sureButton; }
    QLabel *tipOneLabel() const { return m_tips[0]; }
    QLabel *tipTwoLabel() const { return m_tips[1]; }
    QLabel *tipThreeLabel() const { return m_tips[2]; }
    void setDelegate(FooterViewDelegate *delegate) { m_delegate = delegate; }

    // The warning line above the agreement, or none.
    void showWarning(const QString &text);
    void hideWarning();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContent();

    FooterViewDelegate *m_delegate = nullptr;
    QLabel *m_warningLabel;
    Button *m_agreeBtn;
    QLabel *m_agreeText;
    Button *m_sureButton;
    QLabel *m_tips[3];
    QLabel *m_disclosure;
    int m_agreeBtnTopConstraint = 10;
    int m_tipTopConstraint = 10;
};
