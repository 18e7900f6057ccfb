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

// "Items/FoodCo.txt": company.fruit.sweet.alcohol.meat.soda.other.value.rad.health factor
//   Dustbowl .1.0.0.1.0.0.3.1.2
constexpr const char* kCompanyFile = "Items/FoodCo.txt";
// "Items/Food.txt": food.kind (1 fruit .. 6 other).value.health
//   Pickled Beets.1.4.30
constexpr const char* kFoodFile = "Items/Food.txt";
// "Items/FoodType.txt": prefix.kind (0 fits all).value factor.health factor
//   Dented Tin of .0.1.1
constexpr const char* kPrefixFile = "Items/FoodType.txt";

int* KindFlag(int kind) {
  switch (kind) {
    case 1: return &Co_Fruit;
    case 2: return &Co_Sweet;
    case 3: return &Co_Alc;
    case 4: return &Co_Meat;
    case 5: return &Co_Soda;
    case 6: return &Co_Other;
  }
  return nullptr;
}

bool SellsKind(int kind) {
  const int* flag = KindFlag(kind);
  return flag != nullptr && *flag == 1;
}

void SetAllFlags(int value) {
  for (int kind = 1; kind <= 6; ++kind) *KindFlag(kind) = value;
}

void DrawCompany() {
  std::vector<std::string> fields;
  RandomRecordFromFile(kCompanyFile, "ERROR LOADING FOOD COMPANY", 10, fields);
  FoodName = fields.empty() ? "" : fields[0];
  for (int kind = 1; kind <= 6; ++kind) *KindFlag(kind) = NumberField(fields, static_cast<size_t>(kind));
  FoodVal = NumberField(fields, 7);
  FoodRad = NumberField(fields, 8);
  FoodHp = NumberField(fields, 9);
  // A company with no name is the plain, unbranded stuff: any kind of food.
  if (FoodName.empty()) SetAllFlags(1);
}

// A food the company sells. After the redraw bound the last food drawn
// stands, whatever its kind.
void DrawFood() {
  std::vector<std::string> fields;
  FoodLoop = 1;
  for (int draws = 0; FoodLoop == 1 && draws < kMaxRedraws; ++draws) {
    FoodName2.clear();
    if (!RandomRecordFromFile(kFoodFile, "ERROR LOADING FOOD", 4, fields)) break;
    FoodName2 = fields[0];
    FoodType = NumberField(fields, 1);
    if (SellsKind(FoodType)) {
      FoodLoop = 0;
      int kept = FoodType;
      SetAllFlags(0);
      *KindFlag(kept) = 1;
    }
    FoodVal2 = NumberField(fields, 2);
    FoodHp2 = NumberField(fields, 3);
  }
  FoodLoop = 0;
}

// A prefix of kind 0 or of the food's kind. False when none could be drawn.
bool DrawPrefix() {
  std::vector<std::string> fields;
  FoodLoop = 1;
  bool drawn = false;
  for (int draws = 0; FoodLoop == 1 && draws < kMaxRedraws; ++draws) {
    FoodName2.clear();
    if (!RandomRecordFromFile(kPrefixFile, "ERROR LOADING FOOD TYPE", 4, fields)) break;
    drawn = true;
    FoodName2 = fields[0];
    FoodType = NumberField(fields, 1);
    FoodVal3 = NumberField(fields, 2);
    FoodHp3 = NumberField(fields, 3);
    if (FoodType == 0 || SellsKind(FoodType)) FoodLoop = 0;
  }
  FoodLoop = 0;
  return drawn;
}

}  // namespace

void FoodGenerator() {
  FoodName.clear();
  FoodName2.clear();
  SetAllFlags(0);
  FoodVal = FoodRad = FoodHp = FoodHp2 = FoodHp3 = FoodVal2 = FoodVal3 = 0;

  DrawCompany();
  DrawFood();

  FoodVal = platform::SaturatingAdd(FoodVal, FoodVal2);
  FoodName += FoodName2;
  FoodHp = platform::SaturatingMul(FoodHp2 / 10, FoodHp);
  if (FoodHp == 0) FoodHp = 1;

  if (RollR(2) == 0 && DrawPrefix()) {
    FoodName = FoodName2 + FoodName;
    FoodVal = FoodVal3 == 0 ? 1 : platform::SaturatingMul(FoodVal, FoodVal3);
    FoodHp = FoodHp3 == 0 ? 2 : platform::SaturatingMul(FoodHp, FoodHp3);
  }
}

}  // namespace vh
