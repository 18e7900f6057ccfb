#pragma once
// The item files "Inventory.txt" and "Loot.txt": every change goes through
// here (one rewrite through "temp.txt", checked and renamed over the file).
#include <string>
#include <vector>

namespace vh {

inline const char* const kInventoryFile = "Inventory.txt";
inline const char* const kLootFile = "Loot.txt";

// Replaces the whole loot pile with these item lines (each followed by a line
// break); a stale ShopClosed 1 becomes 0. False (with "ERROR WRITING LOOT"
// and a key wait) when the file cannot be written.
bool ReplaceLoot(const std::vector<std::string>& item_lines);

}  // namespace vh
