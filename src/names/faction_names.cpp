// Faction names: an adjective, maybe a middle word, and a noun by the kind of
// faction ("The Crimson Dawn 3rd Regiment", "Redsun").
#include <string>

#include "core/roll.h"
#include "core/state.h"
#include "names/faction_words.h"
#include "names/names.h"

namespace vh {

namespace {

// A pass is drawn again only when its adjective slot gives no word (3 slots
// in 134 at most), so a run of this many empty passes never comes up in play;
// the bound only keeps the loop finite.
constexpr int kMaxNamePasses = 10000;

std::string DrawAdjective() {
  RollR(static_cast<int>(FactionAdjectives.size()));
  if (Randomiser == kNoAdjectiveSlot) return "";
  if ((Randomiser == kBanditAdjectiveSlot1 || Randomiser == kBanditAdjectiveSlot2) && FactionType != 2) return "";
  return std::string(FactionAdjectives[static_cast<size_t>(Randomiser)]);
}

std::string DrawNoun() {
  if (FactionType == 1) {
    RollR(static_cast<int>(NomadNouns.size()));
    return std::string(NomadNouns[static_cast<size_t>(Randomiser)]);
  }
  if (FactionType == 5) {
    RollR(static_cast<int>(MilitaryUnits.size()));
    const MilitaryUnit& unit = MilitaryUnits[static_cast<size_t>(Randomiser)];
    if (!unit.numbered) return std::string(unit.word);
    RollR(static_cast<int>(UnitOrdinals.size()));
    return std::string(UnitOrdinals[static_cast<size_t>(Randomiser)]) + std::string(unit.word);
  }
  RollR(static_cast<int>(FactionNouns.size()));
  return std::string(FactionNouns[static_cast<size_t>(Randomiser)]);
}

}  // namespace

void Names::FactionNameGenerator() {
  std::string FactionNamePart1;
  std::string FactionNamePart2;
  std::string FactionNameMiddle;
  for (int pass = 0; pass < kMaxNamePasses && (FactionNamePart1.empty() || FactionNamePart2.empty()); ++pass) {
    std::string adjective = DrawAdjective();
    if (!adjective.empty()) FactionNamePart1 = adjective;
    FactionNamePart2 = DrawNoun();
  }
  if (FactionNamePart1.empty()) FactionNamePart1 = std::string(FactionAdjectives[0]);

  RollR(kMiddleWordRoll);
  if (Randomiser < static_cast<int>(FactionMiddleWords.size())) {
    FactionNameMiddle = std::string(FactionMiddleWords[static_cast<size_t>(Randomiser)]);
  }
  RollR(10);
  if (Randomiser >= 6) FactionNamePart1 = "The " + FactionNamePart1;

  if (FactionNameMiddle.empty()) {
    FactionName = FactionNamePart1 + FactionNamePart2;
  } else {
    FactionName = FactionNamePart1 + " " + FactionNameMiddle + FactionNamePart2;
  }
}

}  // namespace vh
