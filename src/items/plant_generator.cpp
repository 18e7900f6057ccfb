#include <string>
#include <vector>

#include "core/content_files.h"
#include "core/roll.h"
#include "core/state.h"
#include "items/generators.h"
#include "items/item_line.h"
#include "items/record_draws.h"
#include "items/state.h"
#include "platform/numbers.h"

namespace vh {

namespace {

// "Items/Plants.txt": one name part a line.   Ash
constexpr const char* kPartFile = "Items/Plants.txt";
// "Items/PlantTypes.txt": one kind word a line.   Thistle
constexpr const char* kKindFile = "Items/PlantTypes.txt";

// Name shapes by a roll of 5: how many parts, and what joins them.
struct NameShape {
  int parts;
  const char* joiner;
};
constexpr NameShape kNameShapes[] = {{1, ""}, {2, " "}, {2, "-"}, {2, " "}, {3, " "}};

// A name part or kind word goes into item lines and the region plants file:
// it keeps no field separator.
std::string DrawWord(const char* path, const char* message) {
  std::string drawn;
  DrawNamedLine(path, message, drawn);
  return CleanField(drawn);
}

}  // namespace

void PlantGenerator() {
  int PlantNameType = Roll(5);
  const NameShape& shape = kNameShapes[PlantNameType];
  PlantName.clear();
  PlantTypeName.clear();
  for (int PlantLoop = shape.parts; PlantLoop > 0; --PlantLoop) {
    std::string part = DrawWord(kPartFile, "ERROR LOADING PLANTS");
    PlantName = PlantLoop == shape.parts ? part : PlantName + shape.joiner + part;
  }
  PlantTypeName = DrawWord(kKindFile, "ERROR LOADING PLANTS TYPE");
  PlantName = PlantName + " " + PlantTypeName;
  PlantEffect = 27;
  PlantEffect = Roll(PlantEffect) + 1;
  PlantMag = 5;
  PlantMag = Roll(PlantMag) + 1;
  PlantVal = 15;
  PlantVal = Roll(PlantVal) + 1;
}

bool DrawRegionPlant(Item& plant) {
  // "Items/RegionPlants.txt": plant item lines of the current region.
  //   Grey-Ash Thistle.6.9.14.2.
  std::vector<std::string> fields;
  plant = Item{};
  if (!DrawNamedRecord(kRegionPlantsFile, "ERROR LOADING PLANTS", 6, fields)) return false;
  Rand1 = fields[2];
  Rand2 = fields[3];
  Rand3 = fields[4];
  plant.name = fields[0];
  plant.type = kPlantItem;
  plant.value = platform::LeadingInt(Rand1);
  plant.effect = platform::LeadingInt(Rand2);
  plant.magnitude = platform::LeadingInt(Rand3);
  return true;
}

void RegionPlants() {
  Item plant;
  if (!DrawRegionPlant(plant)) {
    // No plant to hand over: the caller sees an empty line and skips it.
    line.clear();
    GPName.clear();
    GPVal = GPEff = GPExt = 0;
    return;
  }
  GPName = plant.name;
  GPVal = plant.value;
  GPEff = plant.effect;
  GPExt = plant.magnitude;
  line = BuildItemLine(plant);
}

}  // namespace vh
