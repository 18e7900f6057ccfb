// Stand-ins: minimal versions of procedures whose real screens and
// generators are not built yet, with the same names and interfaces, so that
// the game runs end to end meanwhile. Each is removed from this file when the
// real one lands; nothing here is finished work.
#include "combat/battle.h"
#include "combat/creatures.h"
#include "combat/dungeons.h"
#include "combat/locks.h"
#include "combat/moves.h"
#include "combat/state.h"
#include "inventory/inventory.h"
#include "inventory/item_files.h"
#include "inventory/state.h"
#include "inventory/trade.h"
#include "items/generators.h"
#include "items/item_line.h"
#include "items/loot.h"
#include "items/state.h"
#include "names/names.h"
#include "names/state.h"
#include "settlements/factions.h"
#include "settlements/town.h"
#include "shell/game_over.h"
#include "shell/header.h"
#include "shell/levelling.h"
#include "shell/mutation.h"
#include "shell/options.h"
#include "shell/region_choice.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "world/explore.h"
#include "platform/files.h"

namespace vh {

// --- shell: status header, levelling, radiation, options, region choice ---

void Menu() {
  if (Drugged == 1) {
    if (DruggedCount == 0) Drugged = 0; else --DruggedCount;
  }
  if (player_Hp < 1) GameOver();
  if (Region == 0) RegionChoice();
  Separator();
  Con() << "Name               : " << PlayerName << " (LV " << player_Level << " " << LevelRank << ")\n";
  Con() << "Money              : $" << player_Money << "\n";
  Con() << "Health             : " << player_Hp << "/" << player_Hp_Max << "\n";
  Separator();
}

void PerkMenu() {}
void RadCheck() {}
void MutateMenu() {}
void OptionsMenu() { Loop1 = 1; }

void RegionChoice() {
  RegionName = "Ashfall Reach";
  RegionType = "Desert";
  RegionSubtype = "";
  RegionLevel = 1;
  RegionSize = 5;
  RegionExplored = 0;
  Region = 1;
  if (player_Level == 0) player_Level = 1;
}

void RegionArt() {}

// --- names ---

void Names::Npc_Name() { NpcName = "Orlan"; NpcName2 = "Vask"; }
void Names::Random_Char() { RandChar = "AB"; }
void Names::Raider_Name() { RaidName = "Gutter"; }
void Names::Merc_Group_Name() { MercName = "Sellsoul"; }
void Names::FactionNameGenerator() { FactionName = "The Dust Legion"; }
void Names::Town_Name() { T_Name = "Rustwell"; T_PopName = "Rustwellers"; }
void Names::Region_Name() { name_string1 = "Ashfall"; name_string2 = " Reach"; }
void Names::Mutant_Name() { NpcName3 = "Grub"; }
void Names::Prefix_Name() { NpcName4 = "Old"; }
void Names::Aliens() {}

// --- items ---

void WeaponGenerator() { WeaponName = "Rusty Pipe"; WeaponDamage = 3; WeaponValue = 5; WeaponDura = 20; }
void FoodGenerator() { FoodName = "Dry Cracker"; FoodVal = 1; FoodHp = 5; FoodRad = 0; }
void BookGenerator() {}
void MiscGenerator() {}
void PlantGenerator() {}
void RegionPlants() { line.clear(); }
void GenerateLoot() { LootQuant = 0; }

std::string CleanField(const std::string& text) {
  std::string clean;
  for (char c : text) {
    if (c != '.' && static_cast<unsigned char>(c) >= 32 && c != 127) clean.push_back(c);
  }
  return clean;
}
std::string BuildItemLine(const Item& item) {
  return CleanField(item.name) + "." + std::to_string(item.type) + "." + std::to_string(item.value) + ".";
}
Item ReadItemLine(const std::string& text) {
  Item item;
  item.name = text.substr(0, text.find('.'));
  return item;
}
void FactoryItemCheck() { FactoryItem.clear(); DungeonName = "Ruined Factory"; }

// --- creatures, combat, dungeons, locks ---

void MonsterGenerator() {
  Op_Name = "Rat"; Op_Hp = 10; Op_Str = 2; Op_Agi = 2; Op_Lv = 1; Op_xp = 5;
  ForceMonster = 0; NoMan = 0; MonsterNameOnly = 0; Op_Mutant = 0; Op_Raider = 0; Loop1 = 0;
}
void NpcPresets() { Op_Name = "Wanderer"; Op_Hp = 50; Op_Str = 5; Op_Agi = 3; Op_xp = 20; }
void MakeRaiderBoss() { MonsterGenerator(); Op_Boss = 1; }
void Combat() { Flee = 0; Op_Hp = 0; }
void NpcCombat() {}
void SpecialMoveGen() { SpecialAttack = 0; }
void LockSetter() { Unlocked = 0; }
void LockPlayer() {}
void Lockpicking() {}
void DungeonGenerator() { ForceDungeon = 0; }
void DungeonExplorer() {}
void DungeonMenu() {}
void DungeonLive() {}
void DungeonEncounters() {}

// --- inventory and trade ---

void Inventory() { InventoryQuit = 0; }
void LootInventory() { MerchantMoney = 0; }
bool ReplaceLoot(const std::vector<std::string>& item_lines) {
  if (ShopClosed == 1) ShopClosed = 0;
  std::string content;
  for (const auto& one : item_lines) content += one + "\n";
  return platform::ReplaceFile(kLootFile, content);
}
void TradeInventory() {}
void SellInventory() {}
void TraderMenu() { NoGuards = 0; }

// --- settlements ---

void FactionGenerator() { Factions = 0; Loop1 = 0; }
void CultNames() { Rand4 = "Cult of the Stand-In"; }
void TownPlay() {}
void TownEncounters() {}

// --- world ---

// Every area is empty. In developer mode the encounter number is asked for,
// and number 0 is a rockfall costing 10 health, so that a run can end lives
// from the title menu (code 91 leaves 10 health).
void Explore() {
  if (ForceEncounter == 1) {
    Randomiser = NumberPrompt(0, 167);
    if (Randomiser == 0) {
      Op_Name = "Rockfall";
      player_Hp -= 10;
    }
  }
  Con() << "The wasteland stretches on, empty for now.\n";
  EnterWait();
  Region = 0;
  if (player_Hp < 1) GameOver();
}

}  // namespace vh
