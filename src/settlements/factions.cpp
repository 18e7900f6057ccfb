// Region factions: the groups of nomads, bandits, cultists and tribesmen who
// hold a newly chosen region, filled into the slots from the highest down.
#include "settlements/factions.h"

#include <string>

#include "core/roll.h"
#include "core/state.h"
#include "names/names.h"

namespace vh {

namespace {

// The name forms, picked by a roll of 8 redrawn until it lands on a form of
// the faction's kind; slot 4 belongs to no kind.
enum class NameForm { kRegionNomads, kNomadic, kRegionBandits, kGenerated, kNone, kCult, kRegionTribe, kTribeOf };
struct FormSlot {
  int kind;
  NameForm form;
};
//                                  kind  form
constexpr FormSlot kFormSlots[8] = {{1, NameForm::kRegionNomads}, {1, NameForm::kNomadic},
                                    {2, NameForm::kRegionBandits}, {2, NameForm::kGenerated},
                                    {0, NameForm::kNone},          {3, NameForm::kCult},
                                    {4, NameForm::kRegionTribe},   {4, NameForm::kTribeOf}};
// Each kind holds a form in 1 or 2 slots of 8, so the redraw ends within a
// few rolls; past this many the kind's first slot is taken.
constexpr int kFormRedraws = 10000;

NameForm PickForm(int kind) {
  for (int tries = 0; tries < kFormRedraws; ++tries) {
    const FormSlot& slot = kFormSlots[RollR(8)];
    if (slot.kind == kind) return slot.form;
  }
  for (const FormSlot& slot : kFormSlots) {
    if (slot.kind == kind) return slot.form;
  }
  return NameForm::kNone;
}

std::string FormName(NameForm form, const std::string& generated) {
  switch (form) {
    case NameForm::kRegionNomads: return RegionName + " Nomads";
    case NameForm::kNomadic: return "Nomadic " + generated;
    case NameForm::kRegionBandits: return RegionName + " Bandits";
    case NameForm::kGenerated: return generated;
    case NameForm::kCult:
      // The cult's member title comes along in FactionRank.
      CultNames();
      return Rand4;
    case NameForm::kRegionTribe: return RegionName + " Tribe";
    case NameForm::kTribeOf: return "Tribe of " + generated;
    case NameForm::kNone: break;
  }
  return generated;
}

void DraftOneFaction() {
  FactionType = RollR(4) + 1;
  FactionPop = RollR(81) + 20;
  Names namer;
  namer.FactionNameGenerator();
  const std::string generated = FactionName;
  FactionName = FormName(PickForm(FactionType), generated);
}

void StoreDraftInSlot(int slot) {
  if (slot < 1 || slot > 3) return;
  FactionSlot s = FactionSlotOf(slot);
  s.name = FactionName;
  s.type = FactionType;
  s.rank = FactionRank;
  s.pop = FactionPop;
}

}  // namespace

FactionSlot FactionSlotOf(int slot) {
  switch (slot) {
    case 1: return {FactName1, FactType1, FactPop1, FactRank1};
    case 2: return {FactName2, FactType2, FactPop2, FactRank2};
    case 3: return {FactName3, FactType3, FactPop3, FactRank3};
    default: break;
  }
  // Whatever a caller did to the spare last time is undone.
  static std::string spare_name;
  static int spare_type = 0;
  static int spare_pop = 0;
  static std::string spare_rank;
  spare_name.clear();
  spare_type = 0;
  spare_pop = 0;
  spare_rank.clear();
  return {spare_name, spare_type, spare_pop, spare_rank};
}

bool AnyFactionOf(int faction_type) {
  return FactType1 == faction_type || FactType2 == faction_type || FactType3 == faction_type;
}

int FactionTypeOf(int slot) { return FactionSlotOf(slot).type; }

int FirstSlotOf(int faction_type) {
  for (int slot = 1; slot <= 3; ++slot) {
    if (FactionTypeOf(slot) == faction_type) return slot;
  }
  return 0;
}

void FactionGenerator() {
  // Counting down from a positive start; a count that was never set up
  // (below 0) fills nothing rather than running forever.
  while (Factions > 0) {
    // In any other type of region (Craters) the draft is stored as it
    // stands: whatever the last faction name generation left in it.
    if (RegionType == "Desert" || RegionType == "Mountains" || RegionType == "City-Ruins") DraftOneFaction();
    StoreDraftInSlot(Factions);
    --Factions;
    FactionRank.clear();
    Loop1 = 0;
  }
}

}  // namespace vh
