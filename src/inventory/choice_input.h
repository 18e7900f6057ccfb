#pragma once
// The choice prompt's reading step, with its inventory shortcut: the
// inventory screen and the status header it opens sit at or below this
// folder, so the prompt calls them directly.
namespace vh {

// Prints "0) Inventory", reads a number from MinInput - 1 to MaxInput into
// Randomiser; 0 opens the inventory, redraws the header and leaves
// Randomiser 0.
void Input();
// The whole choice prompt for callers that print their options first and
// then loop: sets MinInput 1, MaxInput max_option, calls Input.
void ChoiceInput(int max_option);

}  // namespace vh
