#pragma once
namespace vh {
// The item generators: each leaves one new item in the item record.
void WeaponGenerator();
void FoodGenerator();
void BookGenerator();
void MiscGenerator();
void PlantGenerator();
// One random plant of the region plants file: GPName, GPVal, GPEff, GPExt and
// its item line in `line` (empty when there is none).
void RegionPlants();
}  // namespace vh
