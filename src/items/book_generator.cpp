#include <string>
#include <vector>

#include "core/roll.h"
#include "items/generators.h"
#include "items/record_draws.h"
#include "items/state.h"
#include "names/names.h"
#include "platform/numbers.h"

namespace vh {

namespace {

// "Items/Books/Books.txt": title.value; each title has "Items/Books/<title>.txt".
//   The Salt Road Ledger.18
constexpr const char* kBookFile = "Items/Books/Books.txt";

enum ValueRule { kUnchanged, kFactor, kWhole };

// A copy condition: the name's prefix, the value rule, and the code: a fixed
// code, or (when effect_roll is above 0) a roll of effect_roll plus 1.
struct BookCondition {
  const char* prefix;
  ValueRule rule;
  double factor;
  int effect;
  int effect_roll;
};

// The row number is the roll of 16.
constexpr BookCondition kBookConditions[] = {
    {"Damaged Copy of '", kFactor, 0.3, 0, 5},
    {"Burned Copy of '", kFactor, 0.2, 0, 8},
    {"Torn Copy of '", kFactor, 0.5, 0, 8},
    {"Soggy Copy of '", kFactor, 0.4, 0, 8},
    {"Ripped up Copy of '", kFactor, 0.3, 0, 8},
    {"'", kUnchanged, 1, 0, 0},
    {"Good Copy of '", kFactor, 1.1, 0, 0},
    {"Fine Copy of '", kFactor, 1.3, 0, 0},
    {"Pristine Copy of '", kFactor, 1.5, 0, 0},
    {"First Edition of '", kWhole, 3, 9, 0},
    {"Special Edition of '", kWhole, 5, 10, 0},
    {"'", kFactor, 0.85, 11, 0},
    {"Autographed Copy of '", kWhole, 6, 12, 0},
    {"Brittle Copy of '", kFactor, 0.1, 13, 0},
    {"Destroyed Copy of '", kFactor, 0.05, 14, 0},
    {"Brittle and Damaged Copy of '", kFactor, 0.05, 15, 0},
};
constexpr int kOwnedRow = 11;
// The plain copy: named as the owned one, at the title's value, code 0.
constexpr int kPlainRow = 5;

}  // namespace

void BookGenerator() {
  // Every book names a person first, owned or not.
  Names names;
  names.Npc_Name();
  BookOwner.clear();

  std::vector<std::string> fields;
  DrawNamedRecord(kBookFile, "ERROR LOADING BOOKS", 2, fields);
  RawBookName = fields.empty() ? "" : fields[0];
  BookVal = NumberField(fields, 1);

  int row = RollR(16);
  // An owner whose name could not be drawn owns nothing: the copy is the
  // plain one.
  if (row == kOwnedRow && names.NpcName.empty()) row = kPlainRow;
  const BookCondition& condition = kBookConditions[row];
  BookName = condition.prefix + RawBookName + "'";
  switch (condition.rule) {
    case kUnchanged: break;
    case kFactor: BookVal = platform::ScaleByFactor(BookVal, condition.factor); break;
    case kWhole: BookVal = platform::SaturatingMul(BookVal, static_cast<long long>(condition.factor)); break;
  }
  if (condition.effect_roll > 0) {
    BookEffect = condition.effect_roll;
    BookEffect = Roll(BookEffect) + 1;
  } else {
    BookEffect = condition.effect;
  }
  if (row == kOwnedRow) BookOwner = names.NpcName;
}

}  // namespace vh
