#pragma once
namespace vh {
// The inventory screen over "Inventory.txt".
void Inventory();
// The loot screen over "Loot.txt".
void LootInventory();
}  // namespace vh
