#pragma once
// What a loot drop left lying in "Loot.txt", for the exploration tests that
// leave the loot screen without taking anything.
#include <string>
#include <vector>

#include "items/item_files.h"
#include "items/item_line.h"

namespace vh::test {

// The items of "Loot.txt" in file order (none when it cannot be read).
inline std::vector<Item> LootPile() {
  std::vector<std::string> lines;
  std::vector<Item> items;
  if (!ReadItemFile(kLootFile, lines)) return items;
  for (const std::string& one : lines) items.push_back(ReadItemLine(one));
  return items;
}

// How many items of the pile are of this item type code.
inline int CountOfKind(const std::vector<Item>& pile, int type) {
  int n = 0;
  for (const Item& item : pile) n += item.type == type ? 1 : 0;
  return n;
}

}  // namespace vh::test
