#pragma once
namespace vh {
// Grades the lock from the caller's base LockLevel.
void LockSetter();
// The lock screen: bash, pick or move on.
void LockPlayer();
// One picking attempt (or several while autopick is on).
void Lockpicking();
}  // namespace vh
