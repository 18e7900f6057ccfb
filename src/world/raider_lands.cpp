// The raider factions of a region and the horrors they leave: the toll gate
// of a bandit faction, the sinkhole of corpses, bones or a faction's
// prisoners, and the wall of bones that makes the region more dangerous.
#include <string>

#include "combat/creatures.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "platform/numbers.h"
#include "settlements/factions.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

namespace {

using platform::SaturatingAdd;

constexpr int kBandits = 2;

// A bandit slot with members left; the toll gate needs one.
bool HoldsBandits(int slot) {
  const FactionSlot s = FactionSlotOf(slot);
  return s.type == kBandits && s.pop > 0;
}

// The gate's faction: a roll of 3 until it lands on a bandit slot with
// members. The caller has made sure one exists, so the roll ends within a few
// draws; past the bound the first such slot is taken.
int DrawGateSlot() {
  constexpr int kDraws = 10000;
  for (int n = 0; n < kDraws; ++n) {
    const int slot = RollR(3) + 1;
    if (HoldsBandits(slot)) return slot;
  }
  for (int slot = 1; slot <= 3; ++slot) {
    if (HoldsBandits(slot)) return slot;
  }
  return 1;
}

// ---- toll gate ----

std::string GateLine(int size) {
  if (size >= 50) return "You pass a toll gate, it is packed to the brim with raiders and the banner of ";
  if (size >= 25) return "You pass a toll gate, it is packed with raiders and the banner of ";
  if (size >= 5) return "You pass a toll gate, there are few groups of raiders posted across it and the banner of ";
  if (size >= 2) return "You pass a toll gate, there are a handful of raiders guarding it and the banner of ";
  return "You pass a toll gate, there is a lone raider posted on it and the banner of ";
}

enum class GateForm {
  kRefused,  // the toll could not be paid: the gang's leader comes last
  kAttack,   // the player attacked: the last raider can take a surrender
};

// Every raider of the gate is generated afresh; each one killed is one fewer
// in the faction.
void GateFight(GateForm form, FactionSlot slot, int size) {
  FightEachAfresh(
      size,
      [&] {
        MakeCreature(13);
        if (EncounterPop != 1) {
          Op_Name = "Raider of " + slot.name;
        } else if (form == GateForm::kRefused) {
          MakeRaiderBoss();
        } else {
          // A plain raider who keeps its generated name; the raised count
          // makes Combat offer the surrender against it.
          Op_Raider = 1;
        }
      },
      [&] { --slot.pop; });
}

// ---- sinkhole ----

// The freed prisoners thank the player with what little they have.
void FreePrisoners(long long experience, int items) {
  Con() << "you free the people, some are traumatised, other praise you relentlessly, one of them steps forward "
           "'although we don't have much we offer you this'\n";
  XpNote(experience);
  KeyWait();
  DropLoot(kAnyKind, items);
}

// The guards of the pit, their leader last; one flight leaves the prisoners
// to their fate. True when the last fight was won.
bool SinkholeFight(FactionSlot slot, int members) {
  return FightEachAfresh(
      members,
      [&] {
        MakeCreature(13);
        if (EncounterPop == 1) {
          MakeRaiderBoss();
        } else {
          Op_Name = "Raider of " + slot.name;
        }
      },
      [&] { --slot.pop; },
      [] {
        Con() << "you run from the pit and leave the people to their fate\n";
        KeyWait();
      });
}

void SinkholePrisoners() {
  FactionSlot slot = FactionSlotOf(RollR(3) + 1);
  if (slot.type != kBandits) return;
  Frame();
  const int choice = ChoicePrompt(
      {"You find a sinkhole full of people, one of them informs you they are prisoners of the" + slot.name},
      {{"1) Try to free them"}, {"2) Leave"}});
  if (choice == 1) {
    if (slot.pop < 3) {
      FreePrisoners(IntTimes(10), SaturatingAdd(Looter, 3));
    } else {
      bool fought = true;
      bool won = false;
      switch (RollR(4)) {
        case 0:
          fought = false;
          FreePrisoners(IntTimes(10), SaturatingAdd(Looter, 3));
          break;
        case 1:
          won = SinkholeFight(slot, 3);
          break;
        case 2:
          won = SinkholeFight(slot, 1);
          break;
        default:
          won = SinkholeFight(slot, slot.pop < 10 ? slot.pop : 10);
          break;
      }
      if (fought && won) FreePrisoners(IntTimes(20), SaturatingAdd(Looter, 4));
    }
  }
  EndArea();
}

// ---- wall of bones ----

struct BoneWall {
  const char* line;
  int experience;  // times player_Int
};

//  line                                                                                            xp
const BoneWall kBoneWalls[3] = {
    {"You come across a wall of bones, the mere sight of it is enough to make anyone sick", 5},
    {"You come across a wall of bones and blood, the mere sight of it is enough to make anyone sick", 6},
    {"You come across a howling wall of bones, the mere sight of it is enough to make anyone sick and the howling is "
     "terrifying",
     9},
};

// The sights that make a region more dangerous raise its level while it is
// below the top.
void RegionGrowsWorse() {
  if (RegionLevel >= 9) return;
  ++RegionLevel;
  Note("+1 Region Level");
}

}  // namespace

void RaiderTollGate() {
  // A gate needs a bandit faction with members left; with every bandit slot
  // emptied there is no gate, and the area does not count.
  if (RegionLevel <= 3 || !(HoldsBandits(1) || HoldsBandits(2) || HoldsBandits(3))) return;
  Frame();
  FactionSlot slot = FactionSlotOf(DrawGateSlot());
  const int size = Roll(slot.pop) + 1;
  EncounterPop = size;
  const int toll = Roll(250) + 10;
  const int answer =
      ChoicePrompt({GateLine(size) + slot.name + " hangs from the gate",
                    "A raider shouts down, you there, the toll is " + std::to_string(toll) + ", pay it or die"},
                   {{"1) Pay the toll of $" + std::to_string(toll)}, {"2) Attack the gate"}});
  if (answer == 1) {
    if (player_Money >= static_cast<float>(toll)) {
      player_Money -= static_cast<float>(toll);
      Con() << "You hand them the money and they let you pass\n";
      Note("-$" + std::to_string(toll));
      KeyWait();
    } else {
      // Too little money is no answer at the gate: they attack at once.
      GateFight(GateForm::kRefused, slot, size);
    }
  } else {
    GateFight(GateForm::kAttack, slot, size);
  }
  EncounterPop = 0;
  EndArea();
}

void Sinkhole() {
  if (RegionLevel <= 4) return;
  // No prisoners are kept in a region where nobody lives.
  const int kind = RollR(NeitherNomansNorDead() ? 3 : 2);
  if (kind == 2) {
    SinkholePrisoners();
    return;
  }
  Frame();
  if (kind == 0) {
    Con() << "You find a sinkhole full of corpses, some of them appear to be women and children\n";
    if (RegionLevel < 9) {
      RegionGrowsWorse();
      XpNote(IntTimes(2));
    }
  } else {
    Con() << "You find a sinkhole full of bones\n";
    XpNote(IntTimes(2));
  }
  EndArea();
}

void WallOfBones() {
  if (RegionLevel <= 3) return;
  const BoneWall& wall = kBoneWalls[RollR(3)];
  Frame();
  Con() << wall.line << "\n";
  RegionGrowsWorse();
  // No wait and no area: the next screen's clear takes these lines away.
  XpNote(IntTimes(wall.experience));
}

}  // namespace vh
