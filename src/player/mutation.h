#pragma once
namespace vh {
// Moves the radiation stage after Rads changed; kills at the lethal threshold.
void RadCheck();
// Drinks the vial of colour Vial (1 green .. 5 black) into a mutation.
void MutateMenu();
}  // namespace vh
