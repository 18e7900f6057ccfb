#pragma once
namespace vh {
// Grades the lock from the caller's base LockLevel.
void LockSetter();
// The lock screen: bash, pick or move on.
void LockPlayer();
// One picking attempt (or several while autopick is on).
void Lockpicking();

// One blow of the equipped weapon at the lock, shared by the lock screen and
// the dungeon's discovery menu. Without a usable weapon it says so and waits
// for a key; a weapon without damage does nothing.
enum class BashOutcome { kNoWeapon, kNoDamage, kHeld, kBroken };
BashOutcome BashLock();
}  // namespace vh
