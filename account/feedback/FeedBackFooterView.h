#pragma once

#include "core/widgets/BaseFooterView.h"

// The submit button under the feedback form.
class FeedBackFooterView : public BaseFooterView {
    Q_OBJECT
public:
    explicit FeedBackFooterView(QWidget *parent = nullptr);

    Button *confirmBtn() const { return m_confirmBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Button *m_confirmBtn;
};
