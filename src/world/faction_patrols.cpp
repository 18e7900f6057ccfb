// Faction patrols: a patrol of the faction in one region slot stops the
// player. Nomads can be talked down; bandits, cultists and tribesmen charge.
// Every member killed is one fewer in the faction. A patrol never uses its
// area, so the next draw follows as soon as it is over.
#include <string>

#include "combat/battle.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "settlements/factions.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

namespace {

enum class PatrolForm { kNomad, kRaider, kCult, kTribe };

// One member of a preset-11 patrol, named by the form.
void PresetMember(const std::string& name) {
  MakePreset(11);
  Op_Name = name;
}

// A nomad or cult leader: a person's name from the pass's name object, then
// the preset under the leader's title.
void PresetLeader(const std::string& title) {
  Grave().Npc_Name();
  const std::string first_name = Grave().NpcName;
  MakePreset(11);
  Op_Name = title + first_name;
}

// The patrol fight: every member made afresh, the last one perhaps the
// leader. Nomad and cult leaders are no bosses, so their kill is booked here;
// the raider leader is a boss and Combat books it.
void PatrolFight(PatrolForm form, FactionSlot slot, int size) {
  bool leader = false;
  FightEachAfresh(
      size,
      [&] {
        leader = false;
        const bool last = EncounterPop == 1;
        switch (form) {
          case PatrolForm::kNomad:
            if (last && RollR(3) == 0) {
              leader = true;
              PresetLeader("The Great ");
            } else {
              PresetMember("Warrior of " + slot.name);
            }
            break;
          case PatrolForm::kRaider:
            MakeCreature(13);
            if (last) {
              MakeRaiderBoss();
            } else {
              Op_Name = "Warrior of " + slot.name;
            }
            break;
          case PatrolForm::kCult:
            if (last && RollR(3) == 0) {
              leader = true;
              PresetLeader("Master ");
            } else {
              PresetMember(slot.rank + " of " + slot.name);
            }
            break;
          case PatrolForm::kTribe:
            PresetMember("Tribal of " + slot.name);
            break;
        }
      },
      [&] {
        --slot.pop;
        // Only a leader who was beaten is booked, never one the player fled.
        if (leader) BookSpecialKill();
      });
}

void NomadPatrol(FactionSlot slot, int size) {
  if (NomadFriend == 1) {
    Con() << "The Nomads pass you by\n";
    return;
  }
  const int choice = ChoicePrompt({"The Nomads stop you 'These are our lands wastelander, what brings you here'"},
                                  {{"1) I'll kill you where you stand"},
                                   {"2) Move aside, I go where I please"},
                                   {"3) I'm just passing by I don't want any trouble"}});
  if (choice == 3) {
    Frame();
    Con() << "The nomads look at each other, 'Fine get out of here before we change our minds'\n";
    KeyWait();
    return;
  }
  PatrolFight(PatrolForm::kNomad, slot, size);
}

void Patrol(int slot_number) {
  FactionSlot slot = FactionSlotOf(slot_number);
  // Only the four faction kinds send patrols; any other value in a slot
  // (a stale draft in a Craters region) is no faction at all.
  if (RegionLevel <= 2 || slot.type < 1 || slot.type > 4) return;
  Frame();
  const int size = RollR(9) + 2;
  // A faction too small for the patrol sends none; the header has been drawn.
  if (slot.pop < size) return;
  EncounterPop = size;
  Con() << "You encounter a patrol of " << size << " " << slot.name << "\n";
  KeyWait();
  switch (slot.type) {
    case 1:
      NomadPatrol(slot, size);
      break;
    case 2:
      Con() << "The Raiders grin when they see you and all charge at you screaming\n";
      PatrolFight(PatrolForm::kRaider, slot, size);
      break;
    case 3:
      Con() << "The Cultists grin when they see you and all charge at you screaming\n";
      PatrolFight(PatrolForm::kCult, slot, size);
      break;
    default:
      Con() << "The Tribals charge at you with their spears ready\n";
      PatrolFight(PatrolForm::kTribe, slot, size);
      break;
  }
}

}  // namespace

void FactionPatrol1() { Patrol(1); }
void FactionPatrol2() { Patrol(2); }
void FactionPatrol3() { Patrol(3); }

}  // namespace vh
