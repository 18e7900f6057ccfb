// Raider nicknames and mercenary band words.
#include <string>

#include "core/roll.h"
#include "core/state.h"
#include "names/names.h"
#include "names/raider_words.h"

namespace vh {

void Names::Raider_Name() {
  RollR(static_cast<int>(RaiderNicknames.size()));
  RaidName = std::string(RaiderNicknames[static_cast<size_t>(Randomiser)]);
  // Slots past the epithets append nothing: 24 names in 55 carry one.
  RollR(kRaiderEpithetRoll);
  if (Randomiser < static_cast<int>(RaiderEpithets.size())) {
    RaidName += RaiderEpithets[static_cast<size_t>(Randomiser)];
  }
}

void Names::Merc_Group_Name() {
  RollR(static_cast<int>(MercBandWords.size()));
  MercName = std::string(MercBandWords[static_cast<size_t>(Randomiser)]);
}

}  // namespace vh
