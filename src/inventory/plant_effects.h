#pragma once
// What a plant does to the one who eats or smokes it. Eating and smoking map
// the 27 effect codes to these changes through tables of their own; one
// engine applies a change with its message.
#include <string>

namespace vh {

enum class PlantChangeKind {
  kNothing,       // " has no effect"
  kHeal,          // health + amount, stopping at the maximum
  kHurt,          // health - amount; deadly at 0 or less
  kXp,            // xp + factor x amount
  kRaiseStat,     // *stat + amount (an amount above 4 counts 1)
  kLowerStat,     // *stat - amount (an amount above 4 counts 1)
  kCure,          // *counter to 0 when set
  kDeform,        // Mutations + 3
  kMaxHpLoss,     // health and maximum health - amount; deadly at 0 or less
  kMaxHpGain,     // maximum health + amount
  kDrug,          // drugged for factor x amount more turns
  kGiveRads,      // Rads + amount after the message and a key wait
  kRemoveRads,    // Rads - amount, or all of them
  kClearRads,     // Rads 0
};

struct PlantChange {
  PlantChangeKind kind = PlantChangeKind::kNothing;
  int factor = 0;              // kXp, kDrug
  int* target = nullptr;       // kRaiseStat, kLowerStat, kCure
  const char* label = "";      // "Str", "Agi", "Int"; the cured condition
  int floor = 0;               // kLowerStat: the stat never drops below this
};

// The eaten change of an effect code (kNothing outside 1 to 27).
const PlantChange& EatenChange(int effect);

// Applies a change. `opener` starts its message ("The Ashroot"), `rads_opener`
// the messages of the radiation changes; a deadly change names `cause` as
// the cause of death, waits for a key and ends the life. PlantMag keeps the
// amount a stat change used.
void ApplyPlantChange(const PlantChange& change, int amount, const std::string& opener,
                      const std::string& rads_opener, const std::string& cause);

// The smoked effect of PlantEffect at the doubled magnitude in PlantMag.
void ApplySmokedEffect(const std::string& plant, const std::string& bong);

}  // namespace vh
