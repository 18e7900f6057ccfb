/*
 * Reads a menu number into Randomiser, with 0 as a detour through the inventory, after which
 * callers loop to print their options again.
 */
#include "inventory/choice_input.h"

#include "core/screens.h"
#include "core/state.h"
#include "inventory/inventory.h"
#include "platform/input.h"
#include "player/header.h"

namespace vh {

void Input() {
  Con() << "\n0) Inventory\n";
  int value = 0;
  while (!platform::ReadInt(value) || value < MinInput - 1 || value > MaxInput) {
    Con() << BetweenError(MinInput - 1, MaxInput) << "\n";
    platform::ClearInputError();
    platform::DiscardLine();
  }
  Randomiser = value;
  if (Randomiser == 0) {
    Inventory();
    Cls();
    Menu();
    // The inventory's own prompts overwrite Randomiser, so the 0 is restored.
    Randomiser = 0;
  }
}

void ChoiceInput(int max_option) {
  MinInput = 1;
  MaxInput = max_option;
  Input();
}

}  // namespace vh
