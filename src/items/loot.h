#pragma once
namespace vh {
// The loot roll: replaces "Loot.txt" with LootQuant item lines.
void GenerateLoot();
// Looks for the product word FactoryItem in the misc item names.
void FactoryItemCheck();
}  // namespace vh
