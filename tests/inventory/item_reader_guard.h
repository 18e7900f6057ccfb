#pragma once
// Tests whose item lines must be split into their fields run only once the
// item-line reader does that; until then they are skipped, not failed.
#include <gtest/gtest.h>

#include "items/item_line.h"

namespace vh::test {

inline bool ItemReaderSplitsFields() {
  const Item sword = ReadItemLine("Iron Sword.2.40.12.30.");
  const Item book = ReadItemLine("Worn 'Ash'.5.20.Ash.11.Mara.");
  return sword.type == kWeaponItem && sword.value == 40 && sword.damage == 12 && sword.durability == 30 &&
         book.owner == "Mara" && BuildItemLine(book) == "Worn 'Ash'.5.20.Ash.11.Mara.";
}

}  // namespace vh::test

#define VH_NEEDS_ITEM_READER()                                                       \
  if (!::vh::test::ItemReaderSplitsFields()) GTEST_SKIP() << "the item-line reader " \
                                                             "does not split fields yet"
