#pragma once
namespace vh {
// The options menu: one choice, then back to the title.
void OptionsMenu();
}  // namespace vh
