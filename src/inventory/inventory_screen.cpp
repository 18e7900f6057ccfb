// The inventory screen: the carried counts, "Inventory.txt" a page of 15
// lines at a time with categories and rarity colours, and the item screen of
// a chosen line.
#include <string>
#include <vector>

#include "core/screens.h"
#include "core/state.h"
#include "inventory/inventory.h"
#include "inventory/item_screens.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "items/item_line.h"
#include "items/state.h"
#include "platform/input.h"

namespace vh {

namespace {

constexpr int kPageSize = 15;

// The word INVENTORY in block letters, 7 rows of 60 characters.
const std::vector<std::string>& InventoryBanner() {
  static const std::vector<std::string> kRows = {
      "   ##### #   # #   # ##### #   # #####  ###  ####  #   #    ",
      "     #   ##  # #   # #     ##  #   #   #   # #   # #   #    ",
      "     #   ##  # #   # #     ##  #   #   #   # #   #  # #     ",
      "     #   # # # #   # ####  # # #   #   #   # ####    #      ",
      "     #   #  ## #   # #     #  ##   #   #   # # #     #      ",
      "     #   #  ##  # #  #     #  ##   #   #   # #  #    #      ",
      "   ##### #   #   #   ##### #   #   #    ###  #   #   #      ",
  };
  return kRows;
}

// Rarity bands: the lowest number of each band from rarity 1 on. A number
// below the first bound is rarity 0; the last band is open above.
constexpr int kFoodBands[] = {10, 50, 250, 500, 1000, 2500};
constexpr int kWeaponBands[] = {10, 250, 500, 1000, 2500, 5000, 10000, 25000};
constexpr int kMiscBands[] = {10, 250, 500, 1000, 2500, 5000};

template <size_t N>
int Band(const int (&bounds)[N], int number) {
  int rarity = 0;
  for (int bound : bounds) {
    if (number >= bound) ++rarity;
  }
  return rarity;
}

std::string RarityText(int rarity) {
  static const char* const kText[9] = {"(very common)", "(common)",     "(uncommon)",   "(very uncommon)",
                                       "(rare)",        "(very rare)",  "(super rare)", "(ultra rare)",
                                       "(godly rare)"};
  return (rarity >= 0 && rarity <= 8) ? kText[rarity] : "";
}

// Category text and rarity of a listed line; ColorCheck keeps the number that
// decided the band, ColorCheck2 a misc line's magnitude.
void Classify(const Item& item) {
  ColorCheck = 0;
  ColorCheck2 = 0;
  switch (item.type) {
    case kFoodItem:
      ItemCategory = " (Food)";
      ColorCheck = item.hp;
      ItemColour = Band(kFoodBands, ColorCheck);
      break;
    case kWeaponItem:
      ItemCategory = " (Weapon)";
      ColorCheck = item.damage;
      ItemColour = Band(kWeaponBands, ColorCheck);
      break;
    case kMiscItem:
      ItemCategory = " (Misc)";
      ColorCheck = item.value;
      ColorCheck2 = item.magnitude;
      ItemColour = Band(kMiscBands, ColorCheck);
      switch (item.use) {
        case 2:
        case 9:
          ItemColour = 3;
          break;
        case 6:
          ItemColour = Band(kFoodBands, ColorCheck2);
          break;
        case 7:
        case 8:
          ItemColour = 4;
          break;
        default:
          break;
      }
      break;
    case kArmorItem:
      ItemCategory = " (Armor)";
      ItemColour = 0;
      break;
    case kBookItem:
      ItemCategory = " (Book)";
      ItemColour = 4;
      break;
    case kPlantItem:
      ItemCategory = " (Plant)";
      ItemColour = 1;
      break;
    case kVialItem:
      ItemCategory = " (Vial)";
      ItemColour = 3;
      break;
    default:
      // A line of no known kind is listed by its name alone.
      ItemCategory.clear();
      ItemColour = 0;
      return;
  }
  ItemCategory += RarityText(ItemColour);
}

void PrintBanner() {
  if (AsciiGone == 1) return;
  for (const std::string& row : InventoryBanner()) Con() << row << "\n";
  Separator();
}

void PrintCounts() {
  struct Count {
    const char* label;
    int count;
  };
  const Count counts[] = {{"Lockpicks", Lockpicks}, {"Scrap", Scrap},   {"Ammo", Ammo},
                          {"Coal", CoalQuant},      {"Iron", IronQuant}, {"Silver", SilverQuant},
                          {"Gold", GoldQuant},      {"Diamond", DiamondQuant}};
  bool any = false;
  for (const Count& one : counts) {
    if (one.count <= 0) continue;
    Con() << "[" << one.label << " (" << one.count << ")] ";
    any = true;
  }
  if (!any) return;
  Con() << "\n";
  if (AsciiGone != 1) Separator();
}

// The page prompt: a readable number outside the range is passed over
// without a word; only unreadable input gets the error line.
int PagePrompt(int low, int high) {
  for (;;) {
    int value = 0;
    if (!platform::ReadInt(value)) {
      Con() << BetweenError(low, high) << "\n";
      platform::ClearInputError();
      platform::DiscardLine();
      continue;
    }
    if (value == 0 || (value >= low && value <= high)) return value;
  }
}

void ItemScreen(const std::vector<std::string>& lines, int chosen) {
  y = chosen - 1;
  Cls();
  PrintBanner();
  SetColour(kRoleHealth);
  Con() << "Health             : " << player_Hp << "/" << player_Hp_Max;
  SetColour(kRoleNormal);
  SetColour(kRoleRadiation);
  Con() << " (" << Rads << " Rads)\n";
  SetColour(kRoleNormal);
  if (AsciiGone != 1) Separator();
  line = (chosen >= 1 && chosen <= static_cast<int>(lines.size())) ? lines[static_cast<size_t>(chosen - 1)] : "";
  const Item item = ReadItemLine(line);
  WeaponName = item.name;
  Con() << " - " << WeaponName << "\n";
  switch (item.type) {
    case kFoodItem: FoodItemScreen(); break;
    case kWeaponItem: WeaponItemScreen(); break;
    case kMiscItem: MiscItemScreen(); break;
    case kArmorItem: ArmorItemScreen(); break;
    case kBookItem: BookItemScreen(); break;
    case kPlantItem: PlantItemScreen(); break;
    case kVialItem: VialItemScreen(); break;
    default: break;
  }
}

// Clears InventoryQuit however the screen is left, a life ending inside an
// item action included, so the next life's inventory is not a battle turn's.
struct QuitFlagGuard {
  ~QuitFlagGuard() { InventoryQuit = 0; }
};

}  // namespace

void Inventory() {
  QuitFlagGuard guard;
  int InvLoop = 1;
  int ItemMin = 0;
  int ItemLimit = kPageSize;
  int Noitems = 0;
  while (InvLoop == 1) {
    Cls();
    PrintBanner();
    PrintCounts();
    std::vector<std::string> lines;
    if (Noitems == 0 && !ReadItemFile(kInventoryFile, lines)) {
      Con() << "ERROR LOADING INVENTORY\n";
      KeyWait();
      Noitems = 1;
    }
    if (Noitems == 1) {
      Con() << "\n\n\n 0] EXIT\n";
      NumberPrompt(0, 0, "[ERROR: PLEASE ENTER 0]");
      InvLoop = 0;
      continue;
    }

    const int count = static_cast<int>(lines.size());
    int ItemNumber = 0;
    for (y = ItemMin; y < ItemLimit && y < count; ++y) {
      const Item item = ReadItemLine(lines[static_cast<size_t>(y)]);
      NameLine = item.name;
      Classify(item);
      ItemNumber = y + 1;
      if (y > ItemMin) Con() << "\n";
      SetColour(kRoleRarity);
      Con() << ItemNumber << ") " << NameLine << ItemCategory;
      SetColour(kRoleNormal);
    }
    Con() << "\n\n";

    const bool full = count >= ItemLimit;
    const bool later = ItemMin > 0;
    const int q = full ? ItemLimit + 1 : count + 1;
    Con() << " 0] EXIT\n";
    if (full) Con() << q << "] NEXT PAGE\n";
    if (later) Con() << q + 1 << "] PREV PAGE\n";

    const int low = (full && later) ? ItemMin + 1 : ItemMin;
    Randomiser = PagePrompt(low, q + 1);

    if (Randomiser == 0) {
      InvLoop = 0;
    } else if (full && Randomiser == q) {
      ItemMin = ItemLimit;
      ItemLimit += kPageSize;
    } else if (Randomiser == q + 1 && (full || later)) {
      if (later) {
        ItemMin -= kPageSize;
        ItemLimit -= kPageSize;
      }
    } else {
      ItemScreen(lines, Randomiser);
      if (InventoryQuit == 1) InvLoop = 0;
    }
  }
}

}  // namespace vh
