#include <string>
#include <vector>

#include "core/content_files.h"
#include "core/roll.h"
#include "items/generators.h"
#include "items/record_draws.h"
#include "items/state.h"
#include "platform/numbers.h"

namespace vh {

namespace {

// "Items/Misc.txt": name.value.MiscType.MiscMag.MiscExt.MiscCond.description
//   Bent Spoon Lockpick.2.1.1.3.1.A spoon hammered flat. It might turn a tumbler.
constexpr const char* kMiscFile = "Items/Misc.txt";
// "Items/MiscConditions.txt": name.type (0 fits all).GoodBad.magnitude %.description
//   Rusted .1.1.60. is flaked with rust
constexpr const char* kConditionFile = "Items/MiscConditions.txt";

// The value scaled by magnitude / 100. The ratio is a double, like every
// decimal factor of the game, so 10 at 70 % is worth 6, not 7.
int ScaleByPercent(int value, float magnitude, bool divide) {
  const double ratio = static_cast<double>(magnitude) / 100.0;
  return divide ? platform::DivideByFactor(value, ratio) : platform::ScaleByFactor(value, ratio);
}

void ApplyConditions() {
  int ConditionLoop = Roll(3);
  MiscCondName.clear();
  MiscCondDesc.clear();
  MiscCondName2.clear();
  MiscCondDesc2.clear();

  std::vector<std::string> fields;
  for (int draws = 0; ConditionLoop != 0 && draws < kMaxRedraws; ++draws) {
    int CompleteMisc = 0;
    if (!RandomRecordFromFile(kConditionFile, "ERROR LOADING MISC CONDITIONS", 5, fields)) break;
    MiscCondName = fields[0];
    if (!MiscCondName2.empty() && MiscCondName2 == MiscCondName) CompleteMisc = 1;
    MiscCondType = NumberField(fields, 1);
    if (MiscCondType != 0 && MiscCondType != MiscType) CompleteMisc = 1;
    int good_bad = NumberField(fields, 2);
    int magnitude = NumberField(fields, 3);
    // A value divided by a magnitude of 0 (or less) has no meaning: such a
    // record is passed over.
    if (good_bad == 0 && magnitude <= 0) CompleteMisc = 1;
    if (CompleteMisc == 1) {
      MiscCondName.clear();
      MiscCondDesc.clear();
      continue;
    }
    MiscCondGoodBad = good_bad;
    MiscCondMag = static_cast<float>(magnitude);
    MiscCondDesc = fields[4];
    MiscVal = ScaleByPercent(MiscVal, MiscCondMag, MiscCondGoodBad == 0);
    --ConditionLoop;
    if (ConditionLoop == 1) {
      MiscCondDesc2 = MiscCondDesc;
      MiscCondName2 = MiscCondName;
    }
  }
  if (ConditionLoop != 0) {
    // The draws ran out: keep what was applied. Of two wanted, one stands as
    // the only condition; none leaves the item as drawn.
    MiscCondName = MiscCondName2;
    MiscCondDesc = MiscCondDesc2;
    MiscCondName2.clear();
    MiscCondDesc2.clear();
  }

  if (!MiscCondDesc2.empty()) {
    MiscDesc = MiscDesc + ", it" + MiscCondDesc2 + " and it" + MiscCondDesc;
    MiscName = MiscCondName + MiscCondName2 + MiscName;
  } else if (!MiscCondDesc.empty()) {
    MiscDesc = MiscDesc + ", it" + MiscCondDesc;
    MiscName = MiscCondName + MiscName;
  }
}

}  // namespace

bool MakeMiscItem() {
  MiscDesc.clear();
  std::vector<std::string> fields;
  bool drawn = DrawNamedRecord(kMiscFile, "ERROR LOADING MISC ITEMS", 7, fields);
  MiscName = fields.empty() ? "" : fields[0];
  MiscVal = NumberField(fields, 1);
  MiscType = NumberField(fields, 2);
  MiscMag = NumberField(fields, 3);
  MiscExt = NumberField(fields, 4);
  MiscCond = NumberField(fields, 5);
  MiscDesc = fields.size() > 6 ? fields[6] : "";
  if (drawn && MiscCond == 1) ApplyConditions();
  return drawn;
}

void MiscGenerator() { MakeMiscItem(); }

}  // namespace vh
