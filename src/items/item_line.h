#pragma once
// The item line: one item as one line of "Inventory.txt" or "Loot.txt",
// fields each followed by ".": name, type code, value, then the kind's fields
// (the misc description runs to the end of the line, with no "." after it).
//
//   Strange Meat.1.1.10.2.                        food: hp, rad
//   Rusted Shiv.2.6.4.30.                         weapon: damage, durability
//   Cloth.3.5.0.10.6.Boiled clean. Binds wounds.  misc: type, magnitude, use, description
//   Vest.4.15.40.2.0.                             armor: durability, magnitude, effect
//   Old Map.5.20.Old Map.3.                       book: raw name, effect [, owner when effect is 11]
//   Ashroot.6.12.4.10.                            plant: effect, magnitude
//   Green Vial.7.100.1.                           vial: colour
//
// One function builds every line and one reads it; every screen and
// generator goes through these two.
#include <string>

namespace vh {

enum ItemKind {
  kFoodItem = 1,
  kWeaponItem = 2,
  kMiscItem = 3,
  kArmorItem = 4,
  kBookItem = 5,
  kPlantItem = 6,
  kVialItem = 7,
};

struct Item {
  std::string name;
  int type = 0;             // type code 1..7; 0 when the line has no known code
  std::string type_text;    // the type field as written
  int value = 0;
  // food
  int hp = 0;
  int rad = 0;
  // weapon (durability also armor)
  int damage = 0;
  int durability = 0;
  // misc
  int misc_type = 0;        // material class; 1 can be scrapped
  int magnitude = 0;        // misc, armor and plant magnitude
  int use = 0;              // misc use code 0..14
  std::string description;  // misc, may hold "."
  // armor, book and plant effect
  int effect = 0;
  // book
  std::string raw_name;
  std::string owner;        // only when the book effect is 11
  // vial
  int colour = 0;
  // a line of a kind the game does not know, whole as read, so that it
  // moves between the item files unchanged
  std::string rest;
};

// Builds the canonical line (no line break). Text fields lose ".", line
// breaks and control characters; the misc description keeps its dots but
// loses line breaks and control characters.
std::string BuildItemLine(const Item& item);
// Reads a line (a trailing carriage return ignored); number fields are read
// as their leading integers, missing fields are empty or 0.
Item ReadItemLine(const std::string& text);
// A text field made safe for an item line or record file: no ".", no line
// breaks, no control characters.
std::string CleanField(const std::string& text);
// The text file of a book: "Items/Books/" + title + ".txt", or "" when the
// title is not a safe file name (a path separator, a reserved character),
// so that such a book counts as one whose file cannot be opened.
std::string BookTextPath(const std::string& raw_name);

}  // namespace vh
