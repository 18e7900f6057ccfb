#pragma once
// The item screens of the inventory, one for each item kind. Each is entered
// from the inventory screen after its frame (banner, health line, " - " and
// the name) with the chosen line's text in `line`, its 0-based index in `y`
// and its name in `WeaponName`; it shows the item's stats and options, reads
// the choice and acts (ClearInvItem when the item is used up or given away).
namespace vh {

void FoodItemScreen();
void WeaponItemScreen();
void ArmorItemScreen();
void MiscItemScreen();
void BookItemScreen();
void PlantItemScreen();
void VialItemScreen();

}  // namespace vh
