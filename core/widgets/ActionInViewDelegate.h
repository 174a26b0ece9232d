#pragma once

class Button;
class QWidget;

// A button of a header, footer or panel was tapped.
class ActionInViewDelegate {
public:
    virtual ~ActionInViewDelegate() = default;
    virtual void didClickInView(Button *btn, QWidget *view) = 0;
};
