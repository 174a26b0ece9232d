#pragma once

class Button;

// The wide blue confirm button of the programme order screens; applied once the button has its final size.
namespace PlanConfirmButton {

void style(Button *button);

} // namespace PlanConfirmButton
