// The smoke menu of a bong: a plant of the inventory smoked at twice its
// magnitude through a table of effects of its own, the bong worn by the
// smoke, and the smoke count with its two lasting rewards.
#include <string>
#include <vector>

#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/misc_uses.h"
#include "inventory/plant_effects.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "items/item_line.h"
#include "items/state.h"
#include "platform/numbers.h"

namespace vh {

namespace {

const char* const kSmokeBanner[7] = {
    "    #### #   #  ###  #   # #####",
    "   #     ## ## #   # #  #  #    ",
    "   #     # # # #   # # #   #    ",
    "    ###  # # # #   # ##    #### ",
    "       # #   # #   # # #   #    ",
    "       # #   # #   # #  #  #    ",
    "   ####  #   #  ###  #   # #####",
};

// The bong's durability after a smoke: it wears on every smoke, on half of
// them once the durabong perk is earned, never once the ultrabong one is.
int WornDurability(int durability) {
  switch (Durabong) {
    case 0: return durability - 1;
    case 1: return RollR(2) == 0 ? durability - 1 : durability;
    default: return durability;
  }
}

using K = PlantChangeKind;

// Effect code -> change when smoked (index 0 unused). Mostly the eaten
// change of 25 minus the code, with the long high at 7.
const PlantChange& SmokedTable(int effect) {
  static const PlantChange kTable[28] = {
      {},                                                   // 0
      {K::kHurt},                                           // 1
      {K::kHeal},                                           // 2
      {K::kHurt},                                           // 3
      {K::kHeal},                                           // 4
      {K::kDrug, 8},                                        // 5
      {K::kMaxHpGain},                                      // 6
      {K::kDrug, 100},                                      // 7
      {K::kCure, 0, &Brainrot, "Brainrot"},                 // 8
      {K::kCure, 0, &SearSkinrot, "SearSkinrot"},           // 9
      {K::kDeform},                                         // 10
      {K::kCure, 0, &Skullrot, "Skullrot"},                 // 11
      {K::kCure, 0, &BloodParal, "blood paralysis"},        // 12
      {K::kCure, 0, &BloodBoil, "blood boil"},              // 13
      {K::kCure, 0, &Skinrot, "Skinrot"},                   // 14
      {K::kRaiseStat, 0, &player_Int, "Int"},               // 15
      {K::kLowerStat, 0, &player_Int, "Int", 0},            // 16
      {K::kRaiseStat, 0, &player_Agi, "Agi"},               // 17
      {K::kLowerStat, 0, &player_Agi, "Agi", 1},            // 18
      {K::kRaiseStat, 0, &player_Str, "Str"},               // 19
      {K::kLowerStat, 0, &player_Str, "Str", 1},            // 20
      {K::kXp, 10},                                         // 21
      {K::kXp, 5},                                          // 22
      {K::kHurt},                                           // 23
      {K::kHeal},                                           // 24
      {K::kGiveRads},                                       // 25
      {K::kRemoveRads},                                     // 26
      {K::kClearRads},                                      // 27
  };
  return kTable[(effect >= 1 && effect <= 27) ? effect : 0];
}

}  // namespace

// The smoked radiation removal names and takes off one amount, the doubled
// magnitude, like every other smoked effect.
void ApplySmokedEffect(const std::string& plant, const std::string& bong) {
  ApplyPlantChange(SmokedTable(PlantEffect), PlantMag, "You smoke the " + plant + " with your " + bong + " it",
                   "The " + bong, plant);
}

void SmokeMenu() {
  const int TempY2 = y;
  const std::string bong = WeaponName;
  std::vector<std::string> lines;
  if (!ReadItemFile(kInventoryFile, lines)) {
    Con() << "ERROR LOADING INVENTORY\n";
    KeyWait();
    Con() << "you have nothing to smoke\n";
    KeyWait();
    return;
  }
  Cls();
  PrintBlockBanner(kSmokeBanner);
  Con() << "you prepare your " << bong
        << " for a smoke, choose the plant you wish to smoke, though beware, plants effects are often far more potent "
           "when smoked than when eaten so don't smoke something you'll regret\n\n";

  std::vector<int> plants;  // 0-based line indexes of the plant lines
  for (size_t k = 0; k < lines.size(); ++k) {
    const Item item = ReadItemLine(lines[k]);
    if (item.name.empty() || item.type != kPlantItem) continue;
    plants.push_back(static_cast<int>(k));
    const int ItemNumber = static_cast<int>(plants.size());
    if (ItemNumber > 1) Con() << "\n";
    Con() << ItemNumber << ") " << item.name;
  }
  const int count = static_cast<int>(plants.size());
  Con() << "\n\n[" << count << " smokeable plants]\n";
  const int chosen = NumberPrompt(0, count);
  if (chosen == 0) return;

  const int TempY = plants[static_cast<size_t>(chosen - 1)];
  const Item plant = ReadItemLine(lines[static_cast<size_t>(TempY)]);
  const int old_durabong = Durabong;
  const int puffs = platform::SaturatingAdd(PuffCount, 1);
  if (puffs == 100) Durabong = 1;
  if (puffs == 1000) Durabong = 2;

  // The bong's wear and the plant's removal are one rewrite, done before the
  // smoke takes effect: a failed save smokes nothing, and a deadly smoke
  // leaves nothing half done (the next life replaces the inventory anyway).
  std::vector<std::string> after = lines;
  if (TempY2 >= 0 && TempY2 < static_cast<int>(after.size())) {
    Item worn = ReadItemLine(after[static_cast<size_t>(TempY2)]);
    const int TempDura = WornDurability(worn.magnitude);
    worn.magnitude = TempDura;
    after[static_cast<size_t>(TempY2)] = BuildItemLine(worn);
  }
  after.erase(after.begin() + TempY);
  if (!RewriteItemFile(kInventoryFile, after)) {
    // Nothing smoked: the perk this smoke would have earned waits too.
    Durabong = old_durabong;
    return;
  }
  PuffCount = puffs;
  y = TempY + 1;

  ItemName = plant.name;
  PlantEffect = plant.effect;
  PlantMag = platform::SaturatingMul(plant.magnitude, 2);
  ApplySmokedEffect(plant.name, bong);
  KeyWait();

  if (PuffCount == 100) {
    Con() << "Congratulations you huge stoner! you have smoked 100 times and earned yourself the durabong perk!\n";
    Note("Double Durability for all Bongs");
    KeyWait();
  } else if (PuffCount == 1000) {
    Con() << "Congratulations you mega stoner! you have smoked 1000 times and earned yourself the ultrabong perk!\n";
    Note("All Bongs now last forever");
    KeyWait();
  }
  Con() << "\n\n";
}

}  // namespace vh
