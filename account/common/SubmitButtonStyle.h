#pragma once

class Button;

// The filled blue main button of the account forms: "53a3ed" in the normal and the disabled state, "4a91d3"
// behind it, white title that dims to "a5cbf4" while disabled, corner radius 5. Apply once it has its size.
void applySubmitButtonStyle(Button *button);
