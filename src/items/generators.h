#pragma once
#include "items/item_line.h"

namespace vh {

// "Items/RegionPlants.txt": the plants of the current region, one plant item
// line each, written at every region choice.
inline const char* const kRegionPlantsFile = "Items/RegionPlants.txt";

// The item generators: each leaves one new item in the item record.
void WeaponGenerator();
void FoodGenerator();
void BookGenerator();
void MiscGenerator();
void PlantGenerator();
// One random plant of the region plants file: GPName, GPVal, GPEff, GPExt and
// its item line in `line` (empty when there is none).
void RegionPlants();

// MiscGenerator that says whether a record was drawn, so that a loop asking
// for a particular item stops when "Items/Misc.txt" cannot be read.
bool MakeMiscItem();
// One plant line of the region plants file as an item (the numbers also in
// Rand1 to Rand3 as written); false when the file has none.
bool DrawRegionPlant(Item& plant);

}  // namespace vh
