// A dungeon played from its entrance to its end: the dungeon header and area
// menu, the area loop with its area kinds, the shack's single room, the
// outpost's areas, the charge of the occupants left, the bosses, the clearing
// with its reward and the experience rule.
#include <array>
#include <string>

#include "combat/battle.h"
#include "combat/combat_roll.h"
#include "combat/creature_table.h"
#include "combat/creatures.h"
#include "combat/moves.h"
#include "combat/state.h"
#include "core/screens.h"
#include "core/state.h"
#include "dungeons/dungeons.h"
#include "dungeons/steps.h"
#include "inventory/inventory.h"
#include "items/loot.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "player/header.h"
#include "player/sound_control.h"
#include "settlements/state.h"
#include "steps/encounter_steps.h"

namespace vh {
namespace {

using dungeon::DoubleFight;
using dungeon::MultiplyDungeonXp;
using dungeon::OccupantFight;
using dungeon::PayDungeonXp;
using platform::SaturatingMul;
using platform::ScaleByFactor;

void Say(const std::string& text) { Con() << text << "\n"; }

// The area prompt: the area's text and tile phrase under the dungeon header
// until the player continues (1) or flees (2).
int AreaPrompt(const std::string& text) {
  // Randomiser carries the player's choice out of DungeonLive. Starting at 0 forces the first
  // pass, and a visit to the inventory leaves 0 again, so the same area is redrawn without being
  // rolled anew.
  Randomiser = 0;
  while (Randomiser == 0) {
    DungeonMenu();
    Con() << text << TileDesc << "\n";
    DungeonLive();
  }
  return Randomiser;
}

// ---- shack -----------------------------------------------------------------

void NomadGift() {
  Con() << "As you enter the shack you spot a nomad sat on the ground repairing his gun, he recognises you as a "
           "friend of the nomads and gives you ";
  const int gift = CombatRoll(5);
  // One amount of 2 to 6 serves whichever gift was rolled; only bullets are multiplied further, by
  // AmmoMagnet.
  const int n = CombatRoll(5) + 2;
  switch (gift) {
    case 0:
      Con() << "a few lockpicks\n[+" << n << " Lockpicks]\n";
      AddTo(Lockpicks, n);
      break;
    case 1: {
      const int bullets = AmmoMagnet >= 1 ? SaturatingMul(AmmoMagnet, n) : n;
      Con() << "a few bullets\n[+" << bullets << " Ammo]\n";
      AddTo(Ammo, bullets);
      break;
    }
    case 2:
      Con() << "some scrap\n[+" << n << " Scrap]\n";
      AddTo(Scrap, n);
      break;
    case 3:
      Con() << "some ore\n[+" << n << " Ore]\n";
      AddTo(Ore, n);
      break;
    default:
      Con() << "some coins\n[+" << n << " Coins]\n";
      player_Money += static_cast<float>(n);
      break;
  }
  KeyWait();
}

// One shack event; false when the event did nothing and the shack is played
// again (events 4 and 5 where nobody lives).
bool ShackEvent() {
  // Makes the dungeon header show the occupants by name and count instead of as unknown.
  MonsterKnown = 1;
  switch (CombatRoll(8)) {
    case 0:
      Say("Inside the shack you find a small bedframe, a few meager things and a long dead corpse.");
      KeyWait();
      return true;
    case 1: {
      Say("As you enter the shack you are surprised to see what appears to be a huge cache of ammunition, boxes "
          "of it all over the place.");
      // The cache holds 50 to 449 rounds before the magnet: 149 with a magnet of 2 becomes 298.
      const int n = CombatRoll(400) + 50;
      const int ammo = AmmoMagnet < 1 ? n : SaturatingMul(AmmoMagnet, n);
      Con() << "[+" << ammo << " Ammo]\n";
      AddTo(Ammo, ammo);
      KeyWait();
      // The multiplier has to be applied here, before PlayShack pays the experience out.
      MultiplyDungeonXp(2);
      return true;
    }
    case 2:
      if (!NeitherNomansNorDead()) {
        Say("As you enter the shack you notice the place seems to have been an old lab, it's uncertain what the "
            "lab was for but it's certainly abandoned now");
        KeyWait();
        return true;
      }
      Say("As you enter the shack you notice tables full of vials and beakers, the shack is a small lab");
      Say("You are not alone, there is a man in a white lab coat in the corner, he looks shocked when he spots you "
          "but soon a grin grows across his face and he charges towards you");
      KeyWait();
      // Preset selects the opponent that NpcPresets sets up, so it must be assigned first, and
      // both must come before Combat.
      Preset = 13;
      NpcPresets();
      Combat();
      // Running from the mad man forfeits both the vials and the fifteenfold experience. The shack
      // still counts as played.
      if (Flee != 1) {
        Say("with the mad man dealt with you turn your attention to the various vials of liquid on the tables");
        // At a Looter of 0 this gives 2 to 6 vials; each further point raises the maximum by one.
        LootQuant = CombatRoll(Looter + 5) + 2;
        Con() << "There are " << LootQuant << " vials in total\n";
        KeyWait();
        DropLoot(7, LootQuant);
        MultiplyDungeonXp(15);
      }
      return true;
    case 3:
      Say("As you enter the shack, you are met with an empty interior");
      KeyWait();
      return true;
    case 4:
      if (!NeitherNomansNorDead()) return false;
      // The raider is made first because the message below reads its name from Op_Name.
      MakePlainRaider();
      EncounterPop = CombatRoll(3) + 2;
      Con() << "As you enter the shack you see " << EncounterPop << " " << Op_Name << "'s sat inside\n";
      KeyWait();
      // Two to four raiders multiply the experience by their number. This happens before the
      // fight, so its outcome does not change the factor.
      MultiplyDungeonXp(EncounterPop);
      GroupFight(EncounterPop, true, {}, RaiderCount::kKept);
      return true;
    case 5:
      if (!NeitherNomansNorDead()) return false;
      // Friends of the nomads get a gift in place of a fight, and both ways lead to the same
      // tripled experience.
      if (NomadFriend == 1) {
        NomadGift();
      } else {
        Preset = 14;
        NpcPresets();
        Combat();
      }
      MultiplyDungeonXp(3);
      return true;
    case 6:
      if (RegionSubtype == "Dead") {
        Say("As you enter the shack you notice a huge mound of dirt in the centre of the room, it seems to be an old "
            "ants nest but it has long since been abandoned");
        KeyWait();
        return true;
      }
      EncounterPop = CombatRoll(5) + 3;
      // Forces the ant kind before the generator runs; the generator in turn has to run before the
      // message, which prints Op_Name. The nest sends out 3 to 7 ants.
      ForceMonster = kAntKind;
      MonsterGenerator();
      Con() << "As you enter the shack you notice a huge mound in the centre of it, you have entered an ant's nest, "
               "there are "
            << EncounterPop << " " << Op_Name << "'s crawling out to meet you\n";
      KeyWait();
      MultiplyDungeonXp(EncounterPop);
      GroupFight(EncounterPop, true, {}, RaiderCount::kKept);
      return true;
    // Only a roll of 7 arrives here. Where people cannot live it falls back to the same scene as
    // roll 0.
    default:
      if (!NeitherNomansNorDead()) {
        Say("Inside the shack you find a small bedframe, a few meager things and a long dead corpse.");
        KeyWait();
        return true;
      }
      Say("Inside the shack you find a small bedframe, a few meager things and an angry looking man.");
      KeyWait();
      Preset = 15;
      NpcPresets();
      Combat();
      MultiplyDungeonXp(3);
      return true;
  }
}

// Plays one shack event and closes the single area. DungeonRun is cleared only when the event took
// place; otherwise it stays 1 and the loop in DungeonExplorer comes back for another roll.
void PlayShack() {
  const bool done = ShackEvent();
  Cls();
  Menu();
  Say("you have cleared the " + DungeonName);
  PayDungeonXp();
  if (done) DungeonRun = 0;
}

// ---- dungeon area kinds ----------------------------------------------------

enum class AreaCondition { kNone, kSewerCaveRuin, kSewer, kFactory, kBlackFluid, kNever };

// One row of the area table. PlayAreaKind checks the condition and shows the text, then FightRoll
// uses the rest. The double fight's text and known_after_first matter only when chamber is true,
// and quiet_wait only when it is false, since a quiet chamber waits for a key regardless.
struct AreaKind {
  const char* text;
  AreaCondition condition;
  bool chamber;            // roll of 4: single, double or quiet; else roll of 3
  const char* fight_text;
  const char* double_text;
  bool quiet_wait;         // a key wait when nobody attacks
  bool known_after_first;  // MonsterKnown after the first of a double fight
};

using C = AreaCondition;
//  area text, condition, chamber, fight text, double fight text, quiet wait, known after first
const std::array<AreaKind, 11> kAreaKinds{{
    {"you pass through a narrow passageway,", C::kNone, false,
     "while pushing through the passageway you notice something shuffling in the darkness ahead of you", "", false,
     true},
    {"you pass through a straight passageway,", C::kNone, false,
     "Soon after passing into the passageway you notice something in the darkness", "", true, true},
    {"you pass through an extremely narrow passageway,", C::kNone, false,
     "Soon after forcing your way through the narrow passageway you hear unsettling sounds ahead", "", true, true},
    {"you turn left at a one way corner,", C::kNone, false,
     "As you turn around the corner you spot something in the darkness", "", true, true},
    {"you enter a large chamber,", C::kSewerCaveRuin, true, "Soon after entering the chamber you notice you are not alone ",
     "Soon after entering the chamber you notice that you are are far from alone", true, false},
    {"you enter into a dimly lit room with a candle on the ground,", C::kNone, false,
     "A cackle is heard and as the candle flickers out, you hear movement", "", true, true},
    {"", C::kBlackFluid, true, "Not long after entering the chamber, an angry cultist descends on you ",
     "Not long after entering the chamber, a pair of angry cultists descend on you", true, true},
    {"", C::kNever, false, "", "", false, false},
    {"you find a large room with a sewage pump in the centre, it seems to be making strange sounds, ", C::kSewer, true,
     "Soon after entering the pump room you notice you are not alone ",
     "Soon after entering the pump room you notice that you are are far from alone", true, true},
    {"you turn right at a one way corner,", C::kNone, false,
     "As you turn around the corner you spot something in the darkness", "", true, true},
    {"you find a large room full of assembly lines and complex manufacturing equipment, ", C::kFactory, true,
     "Soon after entering the room you notice you are not alone ",
     "Soon after entering the room you notice that you are are far from alone", true, true},
}};

// Decides whether a table row may occur in the present dungeon. The switch has no default, so a
// compiler can warn when a new condition is left out; the return below it covers values outside
// the enumeration.
bool ConditionHolds(AreaCondition condition) {
  switch (condition) {
    case C::kNone: return true;
    case C::kSewerCaveRuin: return DungeonType >= 1 && DungeonType <= 3;
    case C::kSewer: return DungeonType == 1;
    case C::kFactory: return DungeonType == 14;
    // The curse is part of the test, so the chamber cannot come up again once the fluid has
    // cleared BloodBoil, unless the player is cursed anew.
    case C::kBlackFluid: return DungeonType == 7 && BloodBoil != 0;
    // Keeps a row in the table, and with it the range of the roll, without the area ever being
    // played.
    case C::kNever: return false;
  }
  return false;
}

// Whether occupants attack once the area's event is over.
void FightRoll(const AreaKind& kind) {
  // Callers make sure that DungeonPop is above 0. In a chamber, rolls 2 and 3 bring one attacker,
  // 1 brings a pair and 0 brings nobody: a half, a quarter and a quarter. Elsewhere an attack
  // comes on two rolls of three.
  if (kind.chamber) {
    const int roll = CombatRoll(4);
    if (roll >= 2) {
      OccupantFight(kind.fight_text);
    } else if (roll == 1) {
      DoubleFight(kind.double_text, kind.known_after_first);
    } else {
      KeyWait();
    }
    return;
  }
  if (CombatRoll(3) >= 1) {
    OccupantFight(kind.fight_text);
  } else if (kind.quiet_wait) {
    KeyWait();
  }
}

// This chamber skips the area prompt and the random event: the player can neither flee nor open
// the inventory before a possible fight.
void BlackFluidChamber(const AreaKind& kind) {
  DungeonMenu();
  Say("you enter a large chamber with a strange machine in the centre of it, approaching you see a bowl of black "
      "fluid resting on top of it, upon drinking it you feel much better, the blood-boil curse has been removed");
  BloodBoil = 0;
  // FightRoll expects somebody to be left, so an empty dungeon only waits for a key.
  if (DungeonPop < 1) {
    KeyWait();
    return;
  }
  FightRoll(kind);
}

// Plays one area: roll a row, check it, prompt, run the event, then perhaps fight. DungeonRun is
// cleared once an area has really been played.
void PlayAreaKind() {
  const int roll = CombatRoll(static_cast<int>(kAreaKinds.size()));
  const AreaKind& kind = kAreaKinds[roll];
  // The condition comes first: an area that cannot be here is never shown.
  if (!ConditionHolds(kind.condition)) return;
  if (kind.condition == C::kBlackFluid) {
    BlackFluidChamber(kind);
    DungeonRun = 0;
    return;
  }
  // An answer of 2 skips event and fight. DungeonLive has by then set DungeonSize to 0, so no
  // further area follows.
  if (AreaPrompt(kind.text) == 1) {
    DungeonEncounters();
    // Tested after the event because events change the count: hidden doorways raise it and the
    // raider adventurers set it to 0.
    if (DungeonPop > 0) FightRoll(kind);
  }
  DungeonRun = 0;
}

// ---- outpost areas ---------------------------------------------------------

constexpr std::array<const char*, 17> kOutpostTexts{{
    "you pass through the outpost and find a dead slave",
    "you pass through the outpost and find a dead slave",
    "you pass through a makeshift little gate",
    "you pass through the outpost noticing several old trails of blood overlapping eachother",
    "you pass through the outpost noticing a few old broken crates",
    "you pass through the outpost noticing a pile of skulls smashed into pieces",
    "you pass through the outpost noticing the 'fuk you' written on one of the scrap walls with blood",
    "you pass through the outpost noticing a sign that says 'Beware'",
    "you pass through the outpost noticing a large scorch mark on the ground",
    "you pass through the outpost noticing the hanging corpse of a child",
    "you pass through the outpost noticing the hanging corpse of a child and its mother",
    "you pass through the outpost noticing the hanging corpse of a child and its father",
    "you pass through the outpost noticing the hanging corpse of a pair of children",
    "you pass through the outpost noticing the hanging corpse of a man",
    "you pass through the outpost noticing several hanging skulls",
    "you pass through the outpost noticing a collapsed shack",
    "you pass through the outpost noticing an occupied outhouse",
}};

// On two rolls of three, if anyone is left, a strengthened raider guards the loot; otherwise the
// loot is simply taken. The opponent record is altered for this one fight and put back from the
// Op2_ fields, which therefore have to survive Combat.
void Quartermaster() {
  if (DungeonPop >= 1 && CombatRoll(3) >= 1) {
    KeyWait();
    Cls();
    Menu();
    Op2_Name = Op_Name;
    Op2_Str = Op_Str;
    Op2_Hp = Op_Hp;
    Op_Name += " Quartermaster";
    // Strength and health grow by half, so a raider with strength 10 fights with 15.
    Op_Str = ScaleByFactor(Op_Str, 1.5);
    Op_Hp = ScaleByFactor(Op_Hp, 1.5);
    Say("a raider charges out and shouts 'Don't you dare touch my stuff!'");
    KeyWait();
    Combat();
    // The guard is counted off and the record restored before Flee is tested, so both outcomes
    // leave the ordinary raider in place. Only a player who stayed reaches the loot.
    --DungeonPop;
    Op_Name = Op2_Name;
    Op_Str = Op2_Str;
    Op_Hp = Op2_Hp;
    if (Flee == 1) return;
    Say("With the quartermaster dead you begin to loot his stuff");
    KeyWait();
  }
  DropLoot(2, Looter + 5);
}

// Needs two occupants, which also keeps the subtraction at the end from taking DungeonPop below 0.
// On one roll of three the pair stays away and the count is unchanged.
void Watchmen() {
  if (DungeonPop < 2) return;
  if (CombatRoll(3) == 0) {
    KeyWait();
    return;
  }
  EncounterPop = 2;
  Op2_Name = Op_Name;
  Op2_Str = Op_Str;
  Op_Name += " Watchman";
  // Strength alone is raised, by three tenths, so name and strength are the fields that need
  // saving.
  Op_Str = ScaleByFactor(Op_Str, 1.3);
  Say("a pair of raiders charge at you");
  KeyWait();
  GroupFight(EncounterPop, false, {}, RaiderCount::kKept);
  Say("with the watchmen dead you move on");
  KeyWait();
  Op_Name = Op2_Name;
  Op_Str = Op2_Str;
  DungeonPop -= 2;
}

// Fights one occupant at nine tenths of his health, on two rolls of three. Name and health are the
// fields altered, so those two are saved and restored.
void Outhouse() {
  if (DungeonPop < 1) return;
  if (CombatRoll(3) == 0) {
    KeyWait();
    return;
  }
  Op2_Name = Op_Name;
  Op2_Hp = Op_Hp;
  Op_Name = "Pooping " + Op_Name;
  Op_Hp = ScaleByFactor(Op_Hp, 0.9);
  Say("a raider emerges and shouts at you 'fuck off or I'll smear you with it!'");
  KeyWait();
  Combat();
  --DungeonPop;
  Op_Name = Op2_Name;
  Op_Hp = Op2_Hp;
}

// The shared ending of the plain outpost areas. With nobody left it returns at once, without even
// a key wait; otherwise an attack comes on two rolls of three.
void RaiderMayAttack(const char* text) {
  if (DungeonPop < 1) return;
  if (CombatRoll(3) >= 1) {
    OccupantFight(text);
  } else {
    KeyWait();
  }
}

// One roll picks both the text and what happens, so the case numbers must match positions in
// kOutpostTexts. Rolls 0 and 1 show the same words, yet only 1 leads to the quartermaster; 16 is
// the outhouse.
void PlayOutpostArea() {
  MonsterKnown = 1;
  const int roll = CombatRoll(static_cast<int>(kOutpostTexts.size()));
  const int choice_made = AreaPrompt(kOutpostTexts[roll]);
  // Cleared ahead of the switch because its cases return directly. Unlike the ordinary areas, an
  // outpost area has no condition that could call for another roll.
  DungeonRun = 0;
  switch (roll) {
    case 0:
      if (choice_made == 2) return;
      DungeonEncounters();
      RaiderMayAttack("a laughing raider emerges and shouts 'you'll be next!'");
      return;
    case 1:
      Quartermaster();
      return;
    case 2:
      Watchmen();
      return;
    case 16:
      Outhouse();
      return;
    default:
      RaiderMayAttack("a raider emerges and charges at you");
      return;
  }
}

// ---- the end of a dungeon --------------------------------------------------

void MakeBoss(const char* word, int factor, int xp_factor) {
  // Turns the opponent record as it stands into a boss and fights it at once. With a factor of 2
  // and an experience factor of 4, strength 10 becomes 20 and 50 experience becomes 200.
  // DungeonPop is not touched, since the boss comes after the last occupant.
  Op_Name = word + Op_Name;
  Op_Hp = SaturatingMul(Op_Hp, factor);
  Op_Str = SaturatingMul(Op_Str, factor);
  Op_Lv = SaturatingMul(Op_Lv, factor);
  Op_Agi = SaturatingMul(Op_Agi, factor);
  Op_xp = SaturatingMul(Op_xp, xp_factor);
  Combat();
}

// The answer also stays in Randomiser, the same global that carries the area prompt's choice.
int ReadYesNo() {
  Randomiser = NumberPrompt(0, 1);
  return Randomiser;
}

// Hands out one of twenty equally likely endings for a cleared dungeon. Several are only a line of
// text; the others change the player's stats, supplies or combat move directly.
void ClearingReward() {
  const int roll = CombatRoll(20);
  // The move is generated before the text starts, because case 6 prints MoveName and its three
  // descriptions.
  if (roll == 6) SpecialMoveGen();
  Con() << "after clearing out the " << DungeonName;
  switch (roll) {
    case 0:
      Say(" you find a note that says 'fuck you'");
      break;
    case 1:
      Say(" you find a huge chest of old coins");
      Say("[+1000 Money]");
      player_Money += 1000.0f;
      break;
    case 2:
      Say(" you find a book on old pre-doom combat techniques");
      Say("[+5 Strength]");
      AddTo(player_Str, 5);
      break;
    case 3:
      Say(" you find a book on old pre-doom combat defence techniques");
      Say("[+5 Agility]");
      AddTo(player_Agi, 5);
      break;
    case 4:
      Say(" you find a pile of charred books and papers");
      break;
    case 5:
      Say(" you find a huge pedestal with a pill placed upon it, cautiously you decide to take the pill and soon "
          "begin to feel more energized");
      if (Level1forever == 1) {
        player_Hp = player_Hp_Max;
      } else {
        Say("[+ instant levelup]");
        // Experience is set to the level's requirement, not increased by it. Players held at level
        // 1 get full health instead.
        xp = reqxp;
      }
      break;
    case 6:
      Say(" you find a old book teaching the '" + MoveName + "' combat move");
      Say("[" + MoveDesc1 + MoveDesc2 + MoveDesc3 + "]");
      Say("1) Learn Move");
      Say("0) Move on");
      if (ReadYesNo() == 1) {
        // The name and the three parts belong together; copying them overwrites the move the
        // player knew before.
        pMoveName = MoveName;
        pMove1 = Move1;
        pMove2 = Move2;
        pMove3 = Move3;
      }
      break;
    case 7: {
      Say(" you find a boxes and boxes of lockpicks piled up");
      // Between 51 and 500 lockpicks.
      const int n = CombatRoll(450) + 51;
      Con() << "[+" << n << " lockpicks]\n";
      AddTo(Lockpicks, n);
      break;
    }
    case 8:
      Say(" you find a vial");
      KeyWait();
      DropLoot(7, 1);
      break;
    case 9:
      Say(" you find a book on old pre-doom mathematics");
      Say("[+5 Intelligence]");
      AddTo(player_Int, 5);
      break;
    case 10:
      Say(" you find a magazine on old pre-doom athletics");
      Say("[+1 Agility]");
      AddTo(player_Agi, 1);
      break;
    case 11:
      Say(" you find a magazine on old pre-doom arm wrestling tips");
      Say("[+1 Strength]");
      AddTo(player_Str, 1);
      break;
    case 12:
      Say(" you find a magazine of old pre-doom puzzles");
      Say("[+1 Intelligence]");
      AddTo(player_Int, 1);
      break;
    case 13:
      Say(" you find a pile of soggy and ruined papers");
      break;
    case 14:
      Say(" you find a note that says 'Better luck next time!'");
      break;
    case 15:
      Say(" you find a bunch of scrawled up papers with random letters on them");
      break;
    case 16:
      Say(" you find a pedestal with a bunch of weapons on it");
      KeyWait();
      DropLoot(2, Looter + 3);
      break;
    case 17:
      Say(" you find a strange case holding within a strange atomic capsule");
      Say("[+1 Atom Capsule]");
      AddTo(Atom, 1);
      break;
    case 18:
      Say(" you find a strange pill that says 'drugs' on it, do you want to take it?");
      Say("1) Yes, it er... builds character");
      Say("0) No... drugs are bad");
      if (ReadYesNo() == 1) {
        Say("[+1 Drugsssss]");
        // The pill works as a toggle: under the influence it ends the effect, otherwise it starts
        // one. Flag and counter change together, so an ended effect leaves no count behind.
        if (Drugged == 1) {
          Say("The drugs cancel out your other drugs... somehow...");
          Drugged = 0;
          DruggedCount = 0;
        } else {
          Drugged = 1;
          DruggedCount = 500;
        }
      }
      break;
    default:
      Say(" you find a few crates of food or drink, you check inside them");
      KeyWait();
      // Has to be set before DropLoot, which takes only the type and the amount. At a Looter of 0
      // the crates hold 10 to 29 items.
      LootSame = 1;
      DropLoot(1, CombatRoll(Looter + 20) + 10);
      break;
  }
}

// Ends a dungeon whose areas are used up without flight: the remaining occupants, a possible boss,
// then the reward and the experience.
void EndOfDungeon() {
  while (DungeonPop > 0) {
    DungeonMenu();
    Say("A " + Op_Name + " charges out at you!");
    KeyWait();
    Combat();
    // Each fight takes one off the count whatever its outcome, so the loop always comes to an end.
    --DungeonPop;
    MonsterKnown = 1;
  }
  // An occupant already at no health (the last raider adventurer fled from)
  // would be doubled into a boss worth experience for nothing.
  if (RegionSubtype != "Dead" && Op_Hp >= 1) {
    // A boss appears on two rolls of five, one for each kind; the other three go straight to the
    // clearing.
    const int roll = CombatRoll(5);
    if (roll == 1) {
      MakeBoss("Alpha ", 2, 4);
    } else if (roll == 2) {
      MakeBoss("Mega ", 3, 8);
    }
  }
  Cls();
  Menu();
  Say("you have cleared the " + DungeonName);
  Say("");
  AddTo(DungeonCount, 1);
  // The pill among the rewards assigns xp outright, so anything added to xp before it would be
  // lost. Paying the dungeon's experience afterwards avoids that.
  ClearingReward();
  PayDungeonXp();
  KeyWait();
}

}  // namespace

void DungeonMenu() {
  Cls();
  Menu();
  Say("       [" + DungeonName + "]");
  // DungeonExplorer has already taken the current area off, so the first area of a five-area
  // dungeon shows 4.
  Con() << DungeonSize << " Areas Left to clear\n";
  if (MonsterKnown == 1) {
    Con() << DungeonPop << " " << Op_Name << "'s Left inside\n";
  } else {
    SetColour(kRoleBright);
    Say("   Occupant Unknown ???");
    // Without the reset, the separator and the text after it would keep the bright colour.
    SetColour(kRoleNormal);
  }
  Separator();
}

// Shows the choices below the area text and reports back through Randomiser: 1 or 2 ends the
// caller's loop, 0 makes it draw the area again.
void DungeonLive() {
  Say("");
  Say("1] Continue");
  Say("2] Flee");
  Say("3] Inventory");
  const int chosen = NumberPrompt(1, 3);
  switch (chosen) {
    case 1:
      DungeonFlee = 0;
      DungeonMenu();
      break;
    case 2:
      // The two assignments work together. The size of 0 stops the area loop, and the flag keeps
      // DungeonExplorer from running the end of the dungeon with its boss and reward.
      DungeonFlee = 1;
      DungeonSize = 0;
      Cls();
      Menu();
      Say("You leave the " + DungeonName + " and return to the " + RegionName);
      break;
    default:
      Inventory();
      break;
  }
  // Set last: a drugged header rolls its colours through Randomiser, and the
  // area prompt reads the choice from it.
  Randomiser = chosen == 3 ? 0 : chosen;
}

// Expects the dungeon record (type, size, occupants, name) to be filled in. It plays the areas one
// after another and ends with the clearing, unless the player fled or the dungeon was a shack,
// which settles its own reward.
void DungeonExplorer() {
  // A flight belongs to the dungeon it happened in: one that never shows the
  // area menu (a shack) must not inherit the last one.
  DungeonFlee = 0;
  Soundtrack = 2;
  SetSoundtrack();
  if (CultDungeon != 1) DungeonArt();
  // A shack is a single room, whatever size was rolled for it.
  if (DungeonType == 8) DungeonSize = 1;

  while (DungeonSize > 0) {
    // Taken off before the area is played, so that a flight's 0 or an event's new areas are not
    // disturbed afterwards. With 3 left, a hatch adding 2 leaves 4 once this area is over.
    --DungeonSize;
    DungeonRun = 1;
    // Repeats until something was really played: a rejected area kind or an event that did nothing
    // leaves DungeonRun at 1.
    while (DungeonRun == 1) {
      // Rolled once per attempt, outside the prompt, so the phrase stays the same when the area is
      // redrawn after the inventory.
      dungeon::RollTileDesc();
      if (DungeonType == 8) {
        PlayShack();
      } else if (DungeonType != 13) {
        PlayAreaKind();
      } else {
        PlayOutpostArea();
      }
    }
  }
  DungeonRun = 0;
  // A cult hall's count comes from its town file and may be below 0.
  if (DungeonSize < 0) DungeonSize = 0;

  // A dungeon that started with no areas also gets here, and its occupants are then all fought at
  // the end.
  if (DungeonFlee != 1 && DungeonType != 8) EndOfDungeon();
  Soundtrack = 3;
  SetSoundtrack();
}

}  // namespace vh
