#include "items/loot.h"

#include <string>
#include <vector>

#include "combat/state.h"
#include "core/roll.h"
#include "core/state.h"
#include "inventory/state.h"
#include "items/generators.h"
#include "items/item_files.h"
#include "items/item_line.h"
#include "items/loot_steps.h"
#include "items/record_draws.h"
#include "items/state.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace vh {

namespace {

// The five vials, the only vial lines there are; a roll of 5 picks one.
const char* const kVialNames[] = {"Green Vial", "Yellow Vial", "Red Vial", "Purple Vial", "Black Vial"};

Item Made(int type, const std::string& name, int value) {
  Item item;
  item.type = type;
  item.name = name;
  item.value = value;
  return item;
}

Item VialLine(int roll) {
  Item vial = Made(kVialItem, kVialNames[roll], 100);
  vial.colour = roll + 1;
  return vial;
}

// Passes in a row that made nothing (a book, plant or vial roll that failed)
// before the next pass makes its item without the odds roll. A book needs
// 15 passes on average; this is never reached in play.
constexpr int kMaxEmptyPasses = 100000;

bool KnownLootType(int type) { return type >= 0 && type <= 7 && type != kArmorItem; }

Item FoodLine() {
  FoodGenerator();
  Item food = Made(kFoodItem, FoodName, FoodVal);
  food.hp = FoodHp;
  food.rad = FoodRad;
  return food;
}

struct Weapon {
  std::string name;
  int damage, value, durability;
};

Weapon CurrentWeapon() { return {WeaponName, WeaponDamage, WeaponValue, WeaponDura}; }

void RestoreWeapon(const Weapon& weapon) {
  WeaponName = weapon.name;
  WeaponDamage = weapon.damage;
  WeaponValue = weapon.value;
  WeaponDura = weapon.durability;
}

// Weapons are drawn again until one is worth `at_least`; should the bound run
// out (a maximum health beyond any weapon's value), the dearest one drawn
// stands.
void RedrawWeaponWorth(int at_least) {
  Weapon best = CurrentWeapon();
  Loop1 = 1;
  for (int draws = 0; Loop1 == 1 && draws < kMaxRedraws; ++draws) {
    WeaponGenerator();
    if (WeaponValue >= best.value) best = CurrentWeapon();
    if (WeaponValue >= at_least) Loop1 = 0;
  }
  if (Loop1 == 1) RestoreWeapon(best);
  Loop1 = 0;
}

Item WeaponLine() {
  WeaponGenerator();
  if (AlienWep == 1) {
    AlienWep = 0;
    RedrawWeaponWorth(500);
    loot_steps::MakeAlienWeapon();
  } else if (BloodWep == 1) {
    BloodWep = 0;
    RedrawWeaponWorth(player_Hp_Max);
    loot_steps::MakeBloodWeapon();
  }
  Item weapon = Made(kWeaponItem, WeaponName, WeaponValue);
  weapon.damage = WeaponDamage;
  weapon.durability = WeaponDura;
  return weapon;
}

// Misc items drawn while one with the wanted use code or product is sought.
// The rarest product of the shipped list turns up within a thousand draws all
// but once in a billion rolls; each draw reads the list afresh, so the bound
// also keeps a request nobody can meet short.
constexpr int kMaxMiscRedraws = 1000;

// A misc item, drawn again while it lacks the wanted use code or product
// word. After the bound the last item drawn stands; a file that cannot be read
// ends the search at once.
Item MiscLine() {
  if (ForceMisc != 0) {
    for (int draws = 0; draws < kMaxMiscRedraws; ++draws) {
      if (!MakeMiscItem() || MiscExt == ForceMisc) break;
    }
  } else if (!LootFactoryItem.empty()) {
    int FactoryLoop = 1;
    for (int draws = 0; FactoryLoop == 1 && draws < kMaxMiscRedraws; ++draws) {
      if (!MakeMiscItem() || MiscName.find(LootFactoryItem) != std::string::npos) FactoryLoop = 0;
    }
  } else {
    MiscGenerator();
  }
  Item misc = Made(kMiscItem, MiscName, MiscVal);
  misc.misc_type = MiscType;
  misc.magnitude = MiscMag;
  misc.use = MiscExt;
  misc.description = MiscDesc;
  return misc;
}

Item BookLine() {
  BookGenerator();
  Item book = Made(kBookItem, BookName, BookVal);
  book.raw_name = RawBookName;
  book.effect = BookEffect;
  book.owner = BookOwner;
  return book;
}

Item GeneratedPlantLine() {
  PlantGenerator();
  Item plant = Made(kPlantItem, PlantName, PlantVal);
  plant.effect = PlantEffect;
  plant.magnitude = PlantMag;
  return plant;
}

// A plant of the current region; with no region plant to draw, a plant is
// generated in its place so that the pile still holds the count asked for.
Item RegionPlantLine() {
  Item plant;
  if (!DrawRegionPlant(plant)) return GeneratedPlantLine();
  PlantName = plant.name;
  return plant;
}

// One pass: the item of the pass's kind, or false when its odds roll failed.
bool MakePassItem(bool sure, Item& item) {
  Randomiser = LootType;
  if (Randomiser == 0) Randomiser = RollR(7) + 1;
  int kind = Randomiser;
  if (sure && kind == kArmorItem) kind = kFoodItem;
  switch (kind) {
    case kFoodItem: item = FoodLine(); return true;
    case kWeaponItem: item = WeaponLine(); return true;
    case kMiscItem: item = MiscLine(); return true;
    case kBookItem:
      if (RollR(15) != 0 && !sure) return false;
      item = BookLine();
      return true;
    case kPlantItem: {
      int roll = RollR(18);
      if (sure && roll >= 1 && roll <= 14) roll = 0;
      if (roll == 0) { item = GeneratedPlantLine(); return true; }
      if (roll >= 15) { item = RegionPlantLine(); return true; }
      return false;
    }
    case kVialItem:
      if (RollR(20) != 0 && !sure) return false;
      item = VialLine(RollR(5));
      return true;
  }
  return false;
}

}  // namespace

namespace loot_steps {

void MakeAlienWeapon() {
  WeaponName = "Alien " + WeaponName;
  WeaponDamage = platform::SaturatingMul(WeaponDamage, 10);
  WeaponDura = platform::SaturatingMul(WeaponDura, 10);
  WeaponValue = platform::SaturatingMul(WeaponValue, 10);
}

void MakeBloodWeapon() {
  WeaponName = "Blood " + WeaponName;
  WeaponDamage = platform::SaturatingAdd(platform::SaturatingMul(WeaponDamage, 2), player_Hp_Max);
  WeaponDura = platform::SaturatingAdd(platform::SaturatingMul(WeaponDura, 2), player_Hp_Max);
  WeaponValue = platform::SaturatingAdd(platform::SaturatingMul(WeaponValue, 4), player_Hp_Max);
}

}  // namespace loot_steps

void GenerateLoot() {
  if (ShopClosed == 1) ShopClosed = 0;
  std::vector<std::string> pile;
  // An unknown kind would never make an item: such a request is an empty pile.
  if (!KnownLootType(LootType)) LootQuant = 0;
  // A screenful at most, whatever magnitude a file or an item line asks for.
  if (LootQuant > kMaxPileItems) LootQuant = kMaxPileItems;
  int empty_passes = 0;
  while (LootQuant > 0) {
    Item item;
    if (!MakePassItem(empty_passes >= kMaxEmptyPasses, item)) {
      ++empty_passes;
      continue;
    }
    empty_passes = 0;
    --LootQuant;
    // An item drawn without its list (a food or misc item without a name, a
    // book without its title) is no item: its slot of the pile, with the
    // copies of a pile of one kind, stays empty.
    if (item.name.empty() || (item.type == kBookItem && item.raw_name.empty())) {
      if (LootSame == 1) LootQuant = 0;
      continue;
    }
    line = BuildItemLine(item);
    pile.push_back(line);
    if (LootSame == 1) {
      while (LootQuant > 0) {
        --LootQuant;
        pile.push_back(line);
      }
    }
  }
  LootQuant = 0;
  ReplaceLoot(pile);
  LootSame = 0;
  ForceMisc = 0;
}

void FactoryItemCheck() {
  // "Items/Misc.txt" is searched by item name, the field the loot roll
  // matches, so a product found here can always be made.
  const std::vector<std::string>* lines = FactoryItem.empty() ? nullptr : platform::ContentLines("Items/Misc.txt");
  bool found = false;
  if (lines != nullptr) {
    for (const std::string& one : *lines) {
      line = one;
      std::string name = one.substr(0, one.find('.'));
      if (name.find(FactoryItem) != std::string::npos) {
        found = true;
        break;
      }
    }
  }
  if (found) {
    DungeonName = FactoryItem + " Factory";
  } else {
    FactoryItem.clear();
    DungeonName = "Ruined Factory";
  }
}

}  // namespace vh
