// The settlement's other locations: cult halls, healers, fight pits,
// mercenary halls, hotels (with the save record) and shacks.
#include <algorithm>
#include <climits>
#include <string>

#include "combat/battle.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/screens.h"
#include "core/state.h"
#include "dungeons/dungeons.h"
#include "items/item_line.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "player/header.h"
#include "settlements/state.h"
#include "settlements/town_screens.h"

namespace vh {

namespace {

// Each place is a loop that redraws its screen, reads a MenuChoice and acts on it until the player
// picks 0. State passes between these functions through globals: a fight is prepared by
// MonsterGenerator, NpcPresets or direct assignments to the Op_ fields, then Combat, NpcCombat or
// DungeonExplorer runs, and Flee or the remaining health tells how it ended. Where money is taken,
// CanAfford is asked before Pay. A pit bet spans two functions, as PitBet takes the stake and
// SettlePitBet pays out after the fight. The hotel turns the player's globals into one line of
// text and writes it to a file.
void CultDungeonRun() {
  CultDungeon = 1;
  Op_Name = BuildingName + " Cultist";
  Op_Lv = 5;
  Op_Str = 15;
  Op_Agi = 10;
  Op_Hp = 180;
  Op_xp = 50;
  DungeonName = BuildingName + " Hall";
  // The 3LL makes the product 64 bits wide before it is narrowed. A DungeonSize of 20 with a
  // DungeonPop of 15 gives 75.
  DungeonXp = platform::SaturatingAdd(3LL * DungeonSize, DungeonPop);
  DungeonType = 10;
  DungeonExplorer();
}

// Draws two fighters, takes a stake on one of them and lets them fight. Leaving at the menu or
// failing either stake check costs nothing, because the money is taken after both checks.
void PitBet() {
  Screen();
  MonsterGenerator();
  // MonsterGenerator writes to the Op_ fields, so the first fighter has to be copied out before
  // the second draw replaces it.
  Op2_Name = Op_Name;
  Op2_Hp = Op_Hp;
  Op2_Str = Op_Str;
  Op2_Agi = Op_Agi;
  MonsterGenerator();
  // Two fighters of one kind would look the same in the menu, so the corners tell them apart.
  if (Op_Name == Op2_Name) {
    Op_Name += "(Red Corner)";
    Op2_Name += "(Blue Corner)";
  }
  Con() << "The next fight is between " << Op_Name << " and " << Op2_Name << ", Who would you like to bet on?\n"
        << "1) Bet on " << Op_Name << "\n2) Bet on " << Op2_Name << "\n0) Exit\n";
  // Choice 1 backs the fighter in Op_ and 2 the one in Op2_. SettlePitBet relies on the same
  // numbering in pBetChoice.
  const int backed = MenuChoice(2);
  if (backed == 0) return;
  Screen();
  Con() << "How much would you like to bet? (" << FPbet << " Max)\n";
  pBet = NumberPrompt(1, INT_MAX, "[ERROR: PLEASE ENTER HIGHER THAN 0]");
  if (!CanAfford(pBet)) {
    Con() << "you don't have enough money to make that bet\n";
    KeyWait();
    return;
  }
  if (pBet > FPbet) {
    Con() << "the pit bosses wont cover a bet of that size\n";
    KeyWait();
    return;
  }
  // The stake leaves the player before the fight, so a win has to pay back twice the stake to gain
  // it once.
  Pay(pBet);
  pBetChoice = backed;
  NpcCombat();
  SettlePitBet();
}

// The creature is drawn before the menu so that the player can see the opponent and still walk
// away. A fled fight earns no prize.
void PitFight() {
  NoMan = 1;
  MonsterGenerator();
  Con() << "You're up against a " << Op_Name
        << " if you want to walk away from this now is the time, there's no running once you're in the pit.\n"
        << "1) Fight\n0) Exit\n\n";
  if (MenuChoice(1) == 0) return;
  Combat();
  if (Flee != 0) return;
  Screen();
  // The 2 is added before halving, so even an Op_xp of 0 pays $1. An Op_xp of 50 becomes 52 and
  // pays $26.
  Op_xp = platform::SaturatingAdd(Op_xp, 2);
  const int prize = Op_xp / 2;
  Con() << "Having killed the " << Op_Name << " you are rewarded $" << prize << "\n[+ $" << prize << "]\n";
  KeyWait();
  player_Money += static_cast<float>(prize);
}

// Preset is the input to NpcPresets and must be set first. Combat then runs against the opponent
// this prepares.
void FightPreset(int preset) {
  Preset = preset;
  NpcPresets();
  Combat();
}

// The meal has no wait: the family's screen comes back at once over it.
void Family() {
  for (bool open = true; open;) {
    Screen();
    Con() << "You enter the shack and find a small family eating bread, they seem surprised by your presence but "
             "allow you to join them if you wish\n1) Eat with them\n2) Attack them\n0) Leave\n";
    const int chosen = MenuChoice(2);
    if (chosen == 1) {
      Screen();
      // Bread never takes away health a player has above the maximum.
      if (player_Hp >= player_Hp_Max) {
        Con() << "you eat some of the bread, it's a little too mouldy for your taste\n";
      } else if (player_Hp > player_Hp_Max - 10) {
        // With a maximum of 100, health of 91 to 99 is filled to 100 here, while 90 takes the
        // branch below and gains exactly 10. Neither branch can pass the maximum.
        player_Hp = player_Hp_Max;
        Con() << "you enjoy the bread, it's a little mouldy but it tasted good\n[+Fully Healed]\n";
      } else {
        player_Hp += 10;
        Con() << "you enjoy the bread, it's a little mouldy but it hits the spot\n[+10 Hp]\n";
      }
    } else if (chosen == 2) {
      Screen();
      Con() << "You prepare to attack, distraught at the situation the father rushes into action\n";
      KeyWait();
      FightPreset(16);
      Con() << "The mother charges at you screaming and wailing\n";
      KeyWait();
      FightPreset(17);
      Con() << "All that is left is the traumatised child who just keeps shouting 'we only wanted to share our food "
               "with you'\n";
      KeyWait();
      FightPreset(18);
      Con() << "With the family dead you loot their stuff and move on\n";
      KeyWait();
      open = false;
    } else {
      open = false;
    }
  }
}

}  // namespace

// Needs pBet and pBetChoice from PitBet and the health left by NpcCombat. Op2_Hp is tested first,
// so if both fighters are down the one in Op_ counts as the winner.
void SettlePitBet() {
  bool won = false;
  if (Op2_Hp < 1) {
    won = pBetChoice == 1;
  } else if (Op_Hp < 1) {
    won = pBetChoice == 2;
  } else {
    // A fight that ended with both standing decided nothing: the stake back.
    player_Money += static_cast<float>(pBet);
    return;
  }
  Screen();
  if (won) {
    // The doubling is done in 64 bits because a large int stake could overflow. A stake of 40 pays
    // 80, a net gain of 40.
    const long long winnings = 2LL * pBet;
    Con() << "you win the bet earning $" << winnings << "\n";
    player_Money += static_cast<float>(winnings);
  } else {
    Con() << "you lose the bet\n";
    // A lost stake raises the largest bet the pit will cover: with FPbet at 200, losing 50 makes
    // it 250. A win leaves FPbet as it is.
    FPbet = platform::SaturatingAdd(FPbet, pBet);
  }
  KeyWait();
}

// A tier from 0 to 4 picks the factor, so a base of 100 at tier 3 costs 1000. Outside that range
// the base comes back unchanged.
int MercenaryCost(int tier, int base_cost) {
  //  tier:            0  1  2   3   4
  static const int kFactor[] = {3, 5, 7, 10, 15};
  if (tier < 0 || tier > 4) return base_cost;
  return platform::SaturatingMul(base_cost, kFactor[tier]);
}

std::string HotelSavePath() { return "Gamesaves/" + platform::SafeFileName(PlayerName) + ".txt"; }

// Builds the save as one line with "." between fields. No field carries a label, so its position
// is its meaning, and adding or moving an entry in either list shifts the fields after it.
std::string HotelSaveText() {
  const long long fields_before_money[] = {player_Level, player_Str, player_Agi, player_Lock, pWeaponDamage,
                                           pWeaponDura};
  const long long fields_after_money[] = {
      AmmoMagnet, QuickLearner, Regrowth,   HereNow,     MadSkills,   MysteryMan,   RaiderBlood, StudSkin,
      Escapist,   DummyMining,  CritTime,   BloodBoil,   NomadFriend, Tracker,      Looter,      Durable,
      MutantTail, Mutations,    BrainGrowth, BloodParal, BloatBrain,  ExtraLeg,     RegBlood,    Claws,
      Fangs,      Toughening,   Skilled,    MuteCount,   KillCount,   RegionCount,  DungeonCount, TownCount,
      Pickaxe,    RegionLevel,  CritChance, Lockpicks,   Ammo,        Scrap,        CoalQuant,   IronQuant,
      SilverQuant, GoldQuant,   DiamondQuant, reqxp,     xp,          MiningSkill,  player_Hp_Max};
  std::string text = CleanField(PlayerName);
  for (long long value : fields_before_money) text += "." + std::to_string(value);
  text += "." + CleanField(pWeaponName);
  text += "." + std::to_string(pWeaponValue);
  text += "." + platform::FormatGeneral(player_Money);
  for (long long value : fields_after_money) text += "." + std::to_string(value);
  return text;
}

// The folder is made first because the file is written inside it. The result is that of
// ReplaceFile.
bool WriteHotelSave() {
  platform::MakeFolder("Gamesaves");
  return platform::ReplaceFile(HotelSavePath(), HotelSaveText());
}

// Type 0 offers a menu before any fight, types 1 to 4 start the dungeon at once, and other values
// do nothing.
void CultHall() {
  if (CultType == 0) {
    // The dungeon's creature draws leave Loop1 0, so after an attack the
    // settlement's list follows.
    Loop1 = 1;
    while (Loop1 == 1) {
      Screen();
      Con() << "You enter the hall of " << BuildingName
            << "\nas you enter you are greeted by some robed men with funny goggles on\n1) Join " << BuildingName
            << "\n2) Attack the hall\n\n0) Exit\n";
      const int chosen = MenuChoice(2);
      if (chosen == 2) CultDungeonRun();
      else if (chosen == 0) Loop1 = 0;
    }
  } else if (CultType >= 1 && CultType <= 4) {
    CultDungeonRun();
  }
}

void Healer() {
  for (bool open = true; open;) {
    Screen();
    Con() << "You enter the " << BuildingName << ", there are a few men and women tending to injured locals.\n";
    if (HealCost < 1) Con() << "1) Heal\n";
    else Con() << "1) Heal ($" << HealCost << ")\n";
    Con() << "2) Buy " << BuildingName << "\n\n0) Exit\n";
    const int chosen = MenuChoice(2);
    if (chosen == 0) {
      open = false;
    } else if (chosen == 1) {
      // A negative HealCost is treated as 0, so healing can never hand money to the player through
      // Pay.
      const int price = std::max(0, HealCost);
      if (!CanAfford(price)) continue;
      Pay(price);
      Con() << "[Hp fully restored]\n";
      if (price > 0) Con() << "[-" << price << " Money]\n";
      KeyWait();
      // Taking the larger value keeps health that is already above the maximum: 120 with a maximum
      // of 100 stays 120.
      player_Hp = std::max(player_Hp, player_Hp_Max);
      // Once paid for, healing stays free until HealCost is set again.
      HealCost = 0;
    }
  }
}

void FightPit() {
  for (bool open = true; open;) {
    Screen();
    Con() << "You enter the " << BuildingName << ", there are few people waiting for the next fight\n"
          << "1) Bet on the next fight\n2) Fight in the pit\n0) Exit\n";
    const int chosen = MenuChoice(2);
    if (chosen == 1) PitBet();
    else if (chosen == 2) PitFight();
    else open = false;
  }
}

void MercenaryHall() {
  MercCost = MercenaryCost(MercStat, MercCost);
  for (bool open = true; open;) {
    Screen();
    Con() << "You enter the " << BuildingName
          << ", there are a few men dotted around repairing weapons and training, the group is lead by "
          << MercLeaderName << "\n1) Hire a Merc $" << MercCost << " (" << MercPop << " Available)\n0) Exit\n";
    if (MenuChoice(1) == 0) open = false;
  }
}

void Hotel() {
  for (bool open = true; open;) {
    Screen();
    Con() << "You enter the " << BuildingName << ", someone asks if you would like a room\n"
          << "1) Rent a room for the night ($" << NightCost << ")\n2) Buy the " << BuildingName << "\n0) Exit\n";
    const int chosen = MenuChoice(2);
    if (chosen == 1) WriteHotelSave();
    else if (chosen == 0) open = false;
  }
}

// Plays the event for ShackType, then shows the plain building screen whatever the type was,
// including types with no event.
void Shack() {
  switch (ShackType) {
    case 0:
      Family();
      break;
    case 1:
      Screen();
      Con() << "A man caught at something unspeakable in the corner yells at you to get out and charges\n";
      KeyWait();
      FightPreset(38);
      // The search text claims the man is dead, so it is skipped when the player fled.
      if (Flee == 0) {
        Con() << "With the furious man dead you search the place and find nothing but junk\n";
        KeyWait();
      }
      break;
    case 2:
      Screen();
      Con() << "You enter but find a completely abandoned shack\n";
      KeyWait();
      break;
    case 18:
      Screen();
      NoMan = 1;
      MonsterGenerator();
      Con() << "You enter the shack and are greeted by a " << Op_Name << " it attacks you\n";
      Combat();
      break;
    default:
      break;
  }
  Screen();
  Con() << "You enter the " << BuildingName << "\n0) Exit\n";
  // The lower bound is INT_MIN, so a negative number leaves the shack just as 0 does.
  Randomiser = NumberPrompt(INT_MIN, 0, "[ERROR: PLEASE ENTER 0]");
}

}  // namespace vh
