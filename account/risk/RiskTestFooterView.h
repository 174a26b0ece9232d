#pragma once

#include <QWidget>

class Button;

// The footer of the question screens and of the result page: the main button and, on the result page only, a
// second one.
class RiskTestFooterView : public QWidget {
    Q_OBJECT
public:
    explicit RiskTestFooterView(QWidget *parent = nullptr);

    Button *NextButton() const { return m_nextButton; }
    Button *finalNextBtn() const { return m_finalNextBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Button *m_nextButton;
    Button *m_finalNextBtn;
};
