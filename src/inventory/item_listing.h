#pragma once
// What the loot, buy and sell screens share when they list a pile and move a
// chosen line: the Appraisal columns and the line as it arrives.
#include <string>

#include "items/item_line.h"

namespace vh {

// The Appraisal perk's columns after an entry's name: the value, and the
// stats of food, weapons and armor.
std::string AppraisalStats(const Item& item);

// The line as it goes into the other file: rebuilt in its kind's form, or,
// for a line of no known kind, moved as it is so nothing of it is lost.
std::string MovedLine(const std::string& text, const Item& item);

}  // namespace vh
