#pragma once

#include "core/widgets/BaseFooterView.h"

class Button;

// The entry screen's two buttons: start the questionnaire (tag 0) or submit the default answers (tag 1).
class VentureFooter : public BaseFooterView {
    Q_OBJECT
public:
    explicit VentureFooter(QWidget *parent = nullptr);

    Button *confrimBtn() const { return m_confrimBtn; }
    Button *cancelBtn() const { return m_cancelBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Button *m_confrimBtn;
    Button *m_cancelBtn;
};
