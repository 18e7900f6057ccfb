// The locks inside a dungeon: the door to more rooms, the crate, the
// laboratory strongroom, the four locked rooms and the vault.
#include <string>
#include <vector>

#include "combat/combat_roll.h"
#include "combat/state.h"
#include "core/screens.h"
#include "core/state.h"
#include "dungeons/dungeons.h"
#include "dungeons/events.h"
#include "dungeons/locks.h"
#include "dungeons/steps.h"
#include "inventory/inventory.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "items/item_line.h"
#include "items/loot.h"
#include "items/state.h"
#include "steps/encounter_steps.h"

namespace vh::dungeon {
namespace {

void Say(const std::string& text) { Con() << text << "\n"; }

// Sets the lock, shows the lock screen; true when the player opened it.
bool OfferLock(int base_roll, const std::string& description) {
  // The base adds 0 to base_roll - 1 to LockSetter's own roll of 0 to 99. With a base of 20 the
  // level lies between 0 and 118. Assigning it here also discards the level of the previous lock.
  LockLevel = CombatRoll(base_roll);
  LockSetter();
  LockDesc = description;
  LockPlayer();
  return Unlocked == 1;
}

// One row of data per room, so that PlayLockedRoom can run all four with the same steps. The vault
// is handled apart because its loot is not generated.
struct LockedRoom {
  // Has to equal a label in the door table of the lock screen, or the closed door is not drawn.
  const char* label;        // MerchantName while the lock screen shows the door
  const char* caption;      // the open door's caption row
  int base_roll;
  const char* description;  // LockDesc
  int loot_type;
  int untouched_extra;      // untouched: roll of (Looter + a), + 15
  int looted_extra;         // partly looted: roll of (Looter + b), + 5
  const char* untouched;
  const char* looted;
  const char* empty;
};

//  label, caption, base, LockDesc, loot type, a, b, texts
const LockedRoom kArmory{
    "Armory", "             .-----ARMORY----.", 20, "you come a room marked 'Armory'", 2, 16, 12,
    "Upon entering the room you see that it is untouched, the Armory still holds all its pre-doom content ripe for "
    "the picking",
    "Upon entering the room you notice a few weapons stocked around, some have been taken but the place still has a "
    "few worthwhile weapons",
    "Upon entering the room you notice that all of the weapons have been taken and barely even dust remains"};
const LockedRoom kKitchen{
    "Kitchen", "             .-----KITCHEN----.", 20, "you come a room marked 'Kitchen'", 1, 16, 12,
    "Upon entering the room you see that it is untouched, the Kitchen still holds all its pre-doom content ripe for "
    "the picking",
    "Upon entering the room you notice a few things stocked around, most of the food has been taken but there are "
    "still some worthwhile things here",
    "Upon entering the room you notice that everything has been taken and barely even dust remains"};
// The only room with loot type 3, and therefore the only one for which PlayLockedRoom sets
// ForceMisc.
const LockedRoom kMedicalBay{
    "Med-Bay", "             .-----MEDBAY----.", 22, "you come a room marked 'Med Bay'", 3, 16, 12,
    "Upon entering the room you see that it is untouched, the Med-Bay still holds all of it's equipment and supplies",
    "Upon entering the room you notice a few things stocked around, most of the medical equipment has been taken but "
    "there is still a few things left to take",
    "Upon entering the room you notice that everything has been taken and barely even dust remains"};
// The smaller rolls give fewer items: with Looter at 0, 15 to 22 when untouched and 5 to 9 when
// partly looted.
const LockedRoom kLibrary{
    "Library", "             .-----LIBRARY----.", 25, "you come a room marked 'Library'", 5, 8, 5,
    "Upon entering the room you see that it is untouched, the library still holds a shelf full of books",
    "Upon entering the room you notice a few things stocked around, most of the books have been taken or destroyed "
    "but a few still remain",
    "Upon entering the room you notice that everything has been taken and barely even dust remains"};

// After the door is open: the dungeon header, the note and the open door.
void EnterOpenedRoom(const char* caption) {
  DungeonMenu();
  Say("[You break the lock]");
  if (AsciiGone != 1) OpenDoorPicture(caption);
}

// Offers the lock, then rolls how much of the room is left and drops loot to match. The loot
// globals are set before GenerateLoot reads them.
void PlayLockedRoom(const LockedRoom& room) {
  // Must come before OfferLock, since the lock screen picks its door by this name and clears it on
  // leaving.
  MerchantName = room.label;
  const bool opened = OfferLock(room.base_roll, room.description);
  LootType = room.loot_type;
  // Set whatever the lock screen did: a shut medical bay leaves its medical
  // request to the next drop.
  if (room.loot_type == 3) ForceMisc = 6;
  if (!opened) return;
  EnterOpenedRoom(room.caption);
  // Of the five results, 1 is untouched, 2 to 4 are partly looted and 0 is empty.
  const int state = CombatRoll(5);
  if (state == 1) {
    Say(room.untouched);
    KeyWait();
    // With Looter at 0 and an extra of 16 this gives 15 to 30 items; the partly looted branch with
    // 12 gives 5 to 16.
    LootQuant = CombatRoll(Looter + room.untouched_extra) + 15;
  } else if (state >= 2) {
    Say(room.looted);
    KeyWait();
    LootQuant = CombatRoll(Looter + room.looted_extra) + 5;
  } else {
    Say(room.empty);
    KeyWait();
    return;
  }
  GenerateLoot();
  LootInventory();
}

// Builds the text line of one bar from an Item, in the line form that ReplaceLoot takes for the
// pile.
std::string GoldBarLine() {
  Item bar;
  bar.name = "Pristine Gold Bar";
  bar.type = kMiscItem;
  bar.value = 6000;
  bar.misc_type = 1;
  bar.magnitude = 10;
  bar.use = 0;
  bar.description = "A thick and heavy gold bar, it is in pristine condition";
  return BuildItemLine(bar);
}

}  // namespace

// Opening the door changes the dungeon itself instead of dropping loot. Four outcomes are rolled:
// size and population both grow, size alone grows, size grows by one with perhaps one occupant, or
// nothing changes.
void LockedDoor() {
  if (!OfferLock(10, "you come across a locked door")) return;
  Say("[You break the lock]");
  Say("with the door open you prepare to head into the next room");
  switch (CombatRoll(4)) {
    case 0: {
      // Gives 5 to 14, rolled separately from the population below, so the two gains usually
      // differ.
      const int n = CombatRoll(10) + 5;
      AddTo(DungeonSize, n);
      Con() << "[+" << n << " Dungeon Size]\n";
      const int p = CombatRoll(10) + 5;
      AddTo(DungeonPop, p);
      Con() << "[+" << p << " Dungeon Population]\n";
      break;
    }
    case 1: {
      const int n = CombatRoll(10) + 5;
      AddTo(DungeonSize, n);
      Con() << "[+" << n << " Dungeon Size]\n";
      break;
    }
    case 2: {
      AddTo(DungeonSize, 1);
      Say("[+1 Dungeon Size]");
      // The roll is 0 or 1, so the population note appears only when an occupant was really added.
      const int p = CombatRoll(2);
      AddTo(DungeonPop, p);
      if (p == 1) Say("[+1 Dungeon Population]");
      break;
    }
    default:
      Say("However upon opening the door you see nothing but a wall behind it with the words 'Fuck you' painted on "
          "the wall");
      break;
  }
  KeyWait();
}

// The base roll of 2 adds at most 1, which keeps the level at 100 or below and so out of the top
// grade.
void LockedCrate() {
  if (!OfferLock(2, "you come across a locked crate")) return;
  Say("[You break the lock]");
  Con() << "Inside the crate you find";
  if (CombatRoll(5) == 0) {
    Say(" nothing");
    KeyWait();
    return;
  }
  Say(" something");
  KeyWait();
  // With Looter at 0 the crate holds 1 to 3 items.
  LootQuant = CombatRoll(Looter + 3) + 1;
  // In a factory with a product the crate is turned into misc loot made of that product; elsewhere
  // it asks for loot type 0.
  if (HasFactoryProduct()) {
    LootType = 3;
    LootFactoryItem = FactoryItem;
  } else {
    LootType = 0;
  }
  GenerateLoot();
  LootInventory();
  // Dropped after use so the product does not carry over into later loot.
  LootFactoryItem.clear();
}

void LabStrongroom() {
  // Tested before OfferLock, so in other dungeon kinds no lock is rolled and the lock globals stay
  // untouched.
  if (DungeonType != 9) return;
  if (!OfferLock(20,
                 "You find a strange lab room with a nuclear hazard sign on the doorway, there is various equipment "
                 "dotted around the place and in the centre of the room is a large safelike object with steam coming "
                 "from it")) {
    return;
  }
  Say("[You break the lock]");
  Say("Inside you find a trove of strange vials and liquids");
  KeyWait();
  // With Looter at 0 the quantity runs from 7 to 14.
  DropLoot(7, CombatRoll(Looter + 8) + 7);
}

void Armory() {
  // Type 12 covers the airforce bases of the generator's table; the other three rooms belong to
  // type 6, the bunkers.
  if (DungeonType == 12) PlayLockedRoom(kArmory);
}
void Kitchen() {
  if (DungeonType == 6) PlayLockedRoom(kKitchen);
}
void MedicalBay() {
  if (DungeonType == 6) PlayLockedRoom(kMedicalBay);
}
void Library() {
  if (DungeonType == 6) PlayLockedRoom(kLibrary);
}

// Works like PlayLockedRoom but has no dungeon type check and fills the pile with gold bars itself
// instead of calling GenerateLoot. The base roll of 100 allows levels up to 198, far above the
// other rooms.
void Vault() {
  MerchantName = "Vault";
  const bool opened = OfferLock(100, "you come a room marked 'Vault'");
  LootType = 3;
  if (!opened) return;
  EnterOpenedRoom("             .-----VAULT-----.");
  const int state = CombatRoll(5);
  int bars = 0;
  if (state == 1) {
    Say("Upon entering the room you see that it is untouched, the Vault is loaded with pure gold bars");
    KeyWait();
    // An untouched vault holds 12 to 26 bars, a plundered one 2 to 6. Looter plays no part in
    // either.
    bars = CombatRoll(15) + 12;
  } else if (state >= 2) {
    Say("Upon entering the room you see that most of it's contents has been plundered, there are however still a "
        "few gold bars left");
    KeyWait();
    bars = CombatRoll(5) + 2;
  } else {
    Say("Upon entering the room you notice that everything has been taken");
    KeyWait();
    return;
  }
  // The pile is replaced whole (through a temporary file), so a failed write
  // never leaves half a pile of bars.
  if (ReplaceLoot(std::vector<std::string>(bars, GoldBarLine()))) LootInventory();
}

}  // namespace vh::dungeon
