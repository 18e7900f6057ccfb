#pragma once
namespace vh {
// The skill and perk screens of one level-up; ends with full health.
void PerkMenu();
}  // namespace vh
