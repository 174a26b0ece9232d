#pragma once

class Button;

// A button of a form footer was tapped.
class FooterViewDelegate {
public:
    virtual ~FooterViewDelegate() = default;
    virtual void footerBtnDidClick(Button *btn) = 0;
};
