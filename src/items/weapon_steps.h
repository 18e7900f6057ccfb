#pragma once
// The stages of the weapon generator, one table row at a time, on the
// generated weapon record. WeaponGenerator draws the rows; tests name them.
namespace vh::weapon_steps {

inline constexpr int kCountBaseWeapons = 101;
inline constexpr int kCountMaterials = 48;
inline constexpr int kCountConditions = 85;
inline constexpr int kCountFirstWords = 78;
inline constexpr int kCountSecondWords = 79;
inline constexpr int kAtomic = 53;

// The base weapon of the row: name, numbers and the kind flags.
void TakeBaseWeapon(int row);
// Applies the material when it suits the weapon's kind (the other kind's flag
// then drops); false, with nothing changed, when it does not.
bool ApplyMaterial(int row);
// Applies the condition when it fits the weapon's kind; false otherwise.
// (The extra roll that "Atomic" needs is the generator's, not this step's.)
bool ApplyCondition(int row);
// The two-word special name and its multipliers.
void ApplySpecialName(int first, int second);

}  // namespace vh::weapon_steps
