/*
 * Grades a lock and lets the player bash or pick it, with the state held in shared globals. A
 * caller puts a base in LockLevel, calls LockSetter, sets LockDesc and then calls LockPlayer,
 * which loops over BashLock and Lockpicking until the lock opens or the player leaves. The result
 * is read from Unlocked afterwards. BashLock and Lockpicking draw no lock screen of their own, so
 * the discovery menu can call them directly.
 */
#include "dungeons/locks.h"

#include <string>

#include "combat/combat_roll.h"
#include "combat/state.h"
#include "core/screens.h"
#include "core/state.h"
#include "dungeons/dungeons.h"
#include "inventory/state.h"
#include "platform/numbers.h"
#include "player/header.h"
#include "player/sound_control.h"

namespace vh {

namespace {

struct LockGrade {
  int above;  // the grade holds for a LockLevel above this
  const char* label;
};
// Tested from the top band down.
const LockGrade kLockGrades[] = {
    {100, "[Hard Lock]"},     {75, "[Very Hard Lock]"}, {50, "[Moderate Lock]"},
    {25, "[Easy Lock]"},      {10, "[Very Easy Lock]"},
};
const char* const kEasiestGrade = "[Super Easy Lock]";

// The five locked rooms whose door is drawn, with their captions.
struct RoomDoor {
  const char* label;
  const char* caption;
};
// The labels must match the MerchantName set by the room code exactly; with another name no door
// is drawn.
const RoomDoor kRoomDoors[] = {
    {"Armory", "             .----ARMORY----."},   {"Kitchen", "             .---KITCHEN----."},
    {"Vault", "             .----VAULT----."},     {"Med-Bay", "             .----MEDBAY----."},
    {"Library", "             .---LIBRARY----."},
};
const char* const kDoorRows[13] = {
    "          .-'  |    ||    |  '-.",
    "        .'  [] |    ||    | []  '.",
    "       /  .----+----++----+----.  \\",
    "      |  /|    |    ||    |    |\\  |",
    "      | | |====|====||====|====| | |",
    "      | | |    |    ||    |    | | |",
    "      | | |    |   o||o   |    | | |",
    "      | | |====|====||====|====| | |",
    "      | | |    |    ||    |    | | |",
    "      | | |    |    ||    |    | | |",
    "     _| |/_____|____||____|____\\| |_",
    "    / |_|______________________|_| \\",
    "___/________________________________\\_________",
};

void DrawRoomDoor() {
  if (AsciiGone != 0) return;
  for (const RoomDoor& door : kRoomDoors) {
    if (MerchantName != door.label) continue;
    Con() << door.caption << "\n";
    for (const char* row : kDoorRows) Con() << row << "\n";
    return;
  }
}

}  // namespace

// Adds 0 to 99 to the caller's base, so calling it twice raises the level twice. A base of 9 and a
// roll of 50 give 59, the first band it exceeds being 50. A level of exactly 10 keeps the easiest
// grade. Unlocked is reset here, so a lock the player walks away from reads as shut.
void LockSetter() {
  Unlocked = 0;
  LockLevel = platform::SaturatingAdd(LockLevel, CombatRoll(100));
  LockType = kEasiestGrade;
  for (const LockGrade& grade : kLockGrades) {
    if (LockLevel > grade.above) {
      LockType = grade.label;
      break;
    }
  }
  Randomiser = LockLevel;
}

void Lockpicking() {
  if (Lockpicks < 1) {
    Unlocked = 0;
    Con() << "[you don't have any lockpicks]\n";
    KeyWait();
    return;
  }
  PlaySync("Music\\Sounds\\lockpick.wav");
  SetSoundtrack();
  // A lock of level 0 (or less) is picked as one of level 1 and pays nothing.
  const int lock_bound = LockLevel < 1 ? 1 : LockLevel;
  const int reward = LockLevel < 0 ? 0 : LockLevel;
  LockpickLoop = 1;
  while (LockpickLoop == 1) {
    // Without autopick the loop is ended in advance, which makes this a single attempt.
    if (Autopick == 0) LockpickLoop = 0;
    // A level of 40 gives a target from 10 to 49.
    LockLevelTemp = platform::SaturatingAdd(CombatRoll(lock_bound), 10);
    CombatRoll(player_Lock);
    Randomiser = platform::SaturatingAdd(Randomiser, 5);
    if (Randomiser >= LockLevelTemp) {
      Unlocked = 1;
      Con() << "[you unlocked the lock]\n";
      Con() << "[your lockpicking skill has improved]\n";
      Con() << "[+" << reward << " xp]\n";
      xp = platform::SaturatingAdd(xp, reward);
      player_Lock = platform::SaturatingAdd(player_Lock, 1);
      LockpickLoop = 0;
      KeyWait();
    } else {
      Unlocked = 0;
      Con() << "[the Lockpick breaks]\n";
      if (CombatRoll(3) == 0) {
        player_Lock = platform::SaturatingAdd(player_Lock, 1);
        Con() << "[your lockpicking skill has improved]\n";
      }
      // Each failure costs a pick, so autopicking ends at the latest when the picks run out.
      --Lockpicks;
      if (Autopick == 0) KeyWait();
    }
    if (Lockpicks < 1) LockpickLoop = 0;
  }
  if (Autopick == 1) {
    KeyWait();
    Autopick = 0;
  }
}

BashOutcome BashLock() {
  if (pWeaponDuraLive < 1) {
    Con() << (pWeaponName.empty() ? "You have no weapon to bash the lock with" : "Your weapon is broken") << "\n";
    KeyWait();
    return BashOutcome::kNoWeapon;
  }
  // Returns before the wear step, so a weapon without damage loses no durability.
  if (pWeaponDamage < 1) return BashOutcome::kNoDamage;
  // Wear is rolled before the blow and applies whether or not the lock breaks. Durable at 0 costs
  // a point each time; at 4 only a 0 out of 0 to 4 does.
  if (Durable == 0 || CombatRoll(platform::SaturatingAdd(Durable, 1)) == 0) --pWeaponDuraLive;
  // The roll stops one short of the damage, so a weapon of 30 reaches 29 at most and cannot break
  // a level 30 lock.
  if (CombatRoll(pWeaponDamage) >= LockLevel) {
    Unlocked = 1;
    return BashOutcome::kBroken;
  }
  return BashOutcome::kHeld;
}

void LockPlayer() {
  bool on_lock = true;
  while (on_lock) {
    if (DungeonRun == 1) {
      DungeonMenu();
    } else {
      Cls();
      Menu();
    }
    Con() << LockDesc << " " << LockType << " (Current Lockpicks " << Lockpicks << ")\n";
    DrawRoomDoor();
    Con() << "\n1) Bash the lock\n2) Pick the lock\n\n0) Move on\n";
    Randomiser = NumberPrompt(0, 2);
    if (Randomiser == 1) {
      if (BashLock() == BashOutcome::kBroken) on_lock = false;
    } else if (Randomiser == 2) {
      Con() << "1) Autopick\n2) Pick the lock\n\n0) Go Back\n";
      Randomiser = NumberPrompt(0, 2);
      // Going back redraws the lock screen before Autopick is touched.
      if (Randomiser == 0) continue;
      if (Randomiser == 1) Autopick = 1;
      Lockpicking();
      if (Unlocked == 1) on_lock = false;
    } else {
      on_lock = false;
    }
  }
  // Cleared so that the next lock screen does not draw this room's door.
  MerchantName.clear();
  Randomiser1 = 0;
}

}  // namespace vh
