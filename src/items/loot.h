#pragma once
namespace vh {
// The most items one pile holds: the game's own piles stay under a hundred,
// while a box of 2147483647 would take minutes and all the memory.
constexpr int kMaxPileItems = 1000;
// The loot roll: replaces "Loot.txt" with LootQuant item lines.
void GenerateLoot();
// Looks for the product word FactoryItem in the misc item names.
void FactoryItemCheck();
}  // namespace vh
