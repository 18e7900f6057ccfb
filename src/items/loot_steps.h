#pragma once
// The loot roll's special weapons, applied to the generated weapon record
// once it has been drawn worth enough: the prefix and the arithmetic.
namespace vh::loot_steps {

// "Alien " in front; damage, durability and value ten times.
void MakeAlienWeapon();
// "Blood " in front; damage and durability twice plus player_Hp_Max, value
// four times plus player_Hp_Max.
void MakeBloodWeapon();

}  // namespace vh::loot_steps
