/*
 * Builds a random weapon in the shared Weapon variables from five constant tables. A base row sets
 * the name, damage, value, durability and the flags WeaponWood and WeaponMetal; one material then
 * scales the numbers and leaves a single flag set; last comes either a special name or one to
 * three conditions that the remaining flag allows. Each stage works on what the one before it left
 * behind, so the order of calls matters. WeaponGenerator draws the row numbers, and the functions
 * in weapon_steps apply them without a bounds check.
 */
#include <iterator>
#include <string>

#include "core/roll.h"
#include "core/state.h"
#include "items/generators.h"
#include "items/state.h"
#include "items/weapon_steps.h"
#include "platform/numbers.h"

namespace vh {

namespace {

// kAny is for modifiers that fit every weapon, kBoth for base weapons that can take wood or metal.
// The two do not swap roles: Suits has no branch for kBoth, so a modifier with it would never be
// applied, and a base weapon with kAny would set neither flag and match no material.
enum Kind { kAny, kWood, kMetal, kBoth };
// kMultiply and kDivide use the factor beside them; kKeep and kSetOne ignore it, so their cells
// carry 0. kSetOne drops the old number altogether: Very Brittle leaves durability 1 whether it
// was 40 or 4.
enum Op { kKeep, kMultiply, kDivide, kSetOne };

// One cell of a material or condition row: what it does to one number.
struct Change {
  Op op;
  // Which way the number moves depends on op. With 0.9, a damage of 12 rises to 13 under kDivide
  // (13.33 cut) and falls to 10 under kMultiply (10.8 cut). In a kDivide cell this is the divisor,
  // so it must not be 0.
  double factor;
};

// Table rows fill these fields by position and three of them are plain ints, so a row with value
// and durability swapped would still compile.
struct BaseWeapon {
  // Has no trailing blank, because it ends the full name and all other words go in front of it.
  const char* name;
  int damage;
  int value;
  int durability;
  // kBoth turns on both flags, so a Baseball Bat can become Oakwood or Steel; the material drawn
  // settles which.
  Kind kind;
};

// A material or a condition: its word (with its trailing blank), the kind it
// needs and what it does to damage, value and durability.
struct Modifier {
  const char* word;
  // A material needs kWood or kMetal here, because ApplyMaterial treats everything that is not
  // kWood as metal when it drops a flag. A condition may also use kAny.
  Kind kind;
  // The three changes have the same type, so only their order in the row tells them apart. Each
  // acts on its own number: Carved divides the value by 0.68 and keeps damage and durability.
  Change damage;
  Change value;
  Change durability;
};

// The row number is the roll.
constexpr BaseWeapon kBaseWeapons[] = {
//  weapon                               damage value durability kind
    {"Baseball Bat", 10, 50, 20, kBoth},
    {"Chainsaw", 15, 75, 30, kMetal},
    {"Fireman's Axe", 12, 60, 24, kMetal},
    {"Crowbar", 13, 65, 29, kMetal},
    {"Pipe", 8, 41, 10, kMetal},
    {"Flip Knife", 7, 36, 9, kMetal},
    {"Kitchen Knife", 9, 48, 12, kMetal},
    {"Rolling Pin", 5, 25, 7, kWood},
    {"Club", 8, 43, 14, kBoth},
    {"Machete", 15, 75, 23, kMetal},
    {"Shiv", 8, 47, 5, kMetal},
    {"Sledgehammer", 16, 81, 13, kBoth},
    {"Barbed Wire Baseball Bat", 15, 75, 23, kBoth},
    {"Spiked Baseball Bat", 14, 73, 21, kBoth},
    {"Staff", 8, 62, 17, kBoth},
    {"Spear", 13, 75, 19, kBoth},
    {"Nightstick", 6, 44, 25, kMetal},
    {"Cleaver", 13, 73, 16, kMetal},
    {"Tire Iron", 8, 42, 17, kMetal},
    {"Cane", 11, 52, 17, kWood},
    {"Katana", 20, 100, 40, kBoth},
    {"Pool Cue", 6, 31, 9, kWood},
    {"Straight Razor", 7, 35, 6, kMetal},
    {"Flail of Razors", 13, 78, 14, kMetal},
    {"Wood Board", 9, 55, 5, kWood},
    {"Nail Board", 10, 63, 4, kWood},
    {"Mallet", 11, 49, 18, kBoth},
    {"9-Iron", 8, 41, 16, kMetal},
    {"Icepick", 14, 94, 38, kMetal},
    {"Hammer", 8, 45, 14, kBoth},
    {"Hatchet", 7, 42, 26, kBoth},
    {"Hockey Stick", 6, 39, 18, kWood},
    {"Big Stick", 4, 10, 4, kWood},
    {"Stick", 3, 5, 2, kWood},
    {"Scythe", 11, 89, 27, kMetal},
    {"Driver", 8, 40, 16, kMetal},
    {"Putter", 8, 39, 16, kMetal},
    {"Pole", 7, 12, 11, kMetal},
    {"Metal Chain", 9, 41, 30, kMetal},
    {"Greatclub", 16, 90, 31, kBoth},
    {"Tanto", 19, 95, 37, kBoth},
    {"Cricket Bat", 11, 49, 18, kBoth},
    {"Training Tanto", 4, 5, 12, kWood},
    {"Practice Tanto", 4, 5, 12, kWood},
    {"Training Club", 2, 3, 6, kWood},
    {"Practice Club", 2, 3, 6, kWood},
    {"Training Staff", 3, 3, 7, kWood},
    {"Practice Staff", 3, 3, 7, kWood},
    {"Training Spear", 3, 5, 6, kWood},
    {"Practice Spear", 3, 5, 6, kWood},
    {"Training Katana", 5, 6, 14, kWood},
    {"Practice Katana", 5, 6, 14, kWood},
    {"Baton", 6, 44, 25, kMetal},
    {"Police Baton", 7, 49, 25, kMetal},
    {"Butterfly Knife", 9, 51, 13, kMetal},
    {"Pocket Knife", 6, 39, 15, kMetal},
    {"Pocket Cleaver", 10, 53, 13, kMetal},
    {"Barbed Wire Board", 11, 66, 5, kWood},
    {"Pitchfork", 13, 41, 10, kMetal},
    {"Sawblade on a Stick", 21, 70, 25, kMetal},
    {"Trench Knife", 14, 57, 18, kMetal},
    {"Trident", 16, 68, 22, kMetal},
    {"Greatsword", 17, 85, 28, kMetal},
    {"Claymore", 18, 89, 26, kMetal},
    {"Sickle", 9, 39, 12, kMetal},
    {"Shortsword", 14, 69, 32, kMetal},
    {"Longsword", 16, 71, 27, kMetal},
    {"Training Longsword", 6, 8, 7, kWood},
    {"Practice Longsword", 6, 8, 7, kWood},
    {"Nunchucks", 12, 72, 35, kMetal},
    {"Nail Coated Nunchucks", 14, 81, 34, kMetal},
    {"Razor Nunchucks", 16, 85, 36, kMetal},
    {"Sawblade Nunchucks", 20, 96, 36, kMetal},
    {"Knuckle Dusters", 6, 56, 40, kMetal},
    {"Nail Knuckles", 12, 76, 20, kMetal},
    {"Dual-Bladed Machete", 18, 88, 28, kMetal},
    {"Dual-Bladed Shiv", 12, 57, 9, kMetal},
    {"Dual-Bladed Katana", 26, 120, 58, kBoth},
    {"Dual-Bladed Tanto", 21, 106, 54, kBoth},
    {"Dual-Bladed Training Tanto", 5, 7, 16, kWood},
    {"Dual-Bladed Practice Tanto", 5, 7, 16, kWood},
    {"Dual-Bladed Training Katana", 7, 8, 18, kWood},
    {"Dual-Bladed Practice Katana", 7, 8, 18, kWood},
    {"Dual-Bladed Trench Knife", 18, 64, 23, kMetal},
    {"Dual-Bladed Greatsword", 17, 85, 28, kMetal},
    {"Dual-Bladed Claymore", 24, 104, 32, kMetal},
    {"Dual-Bladed Shortsword", 18, 76, 34, kMetal},
    {"Dual-Bladed Longsword", 19, 78, 36, kMetal},
    {"Dual-Bladed Training Longsword", 8, 10, 9, kWood},
    {"Dual-Bladed Practice Longsword", 8, 10, 9, kWood},
    {"Razor Blade Knuckles", 23, 96, 25, kMetal},
    {"Barbed Wire Armbrace", 23, 93, 28, kMetal},
    {"Nail Armbrace", 22, 90, 27, kMetal},
    {"Wooden Spike Armbrace", 17, 69, 19, kWood},
    {"Rebar", 22, 90, 27, kMetal},
    {"Morningstar", 23, 92, 30, kMetal},
    {"Bokken", 7, 35, 25, kMetal},
    {"Quarterstaff", 15, 40, 32, kBoth},
    {"Training Quarterstaff", 5, 35, 15, kBoth},
    {"Training Quarterstaff", 5, 35, 15, kBoth},
    {"Bearded-Axe", 30, 120, 42, kBoth},
};

//  material word, kind, damage, value, durability
constexpr Modifier kMaterials[] = {
    {"Beechwood ", kWood, {kDivide, 0.9}, {kDivide, 0.95}, {kDivide, 0.96}},
    {"Steel ", kMetal, {kDivide, 0.85}, {kDivide, 0.9}, {kDivide, 0.88}},
    {"Iron ", kMetal, {kDivide, 0.87}, {kDivide, 0.92}, {kDivide, 0.9}},
    {"Oakwood ", kWood, {kDivide, 0.89}, {kDivide, 0.94}, {kDivide, 0.91}},
    {"Copper ", kMetal, {kDivide, 0.88}, {kDivide, 0.93}, {kDivide, 0.9}},
    {"Titanium ", kMetal, {kDivide, 0.75}, {kDivide, 0.8}, {kDivide, 0.73}},
    {"Silver ", kMetal, {kDivide, 0.78}, {kDivide, 0.78}, {kDivide, 0.79}},
    {"Dark-Silver ", kMetal, {kDivide, 0.77}, {kDivide, 0.75}, {kDivide, 0.8}},
    {"Impure-Silver ", kMetal, {kDivide, 0.82}, {kDivide, 0.89}, {kDivide, 0.94}},
    {"Gold ", kMetal, {kDivide, 0.9}, {kDivide, 0.3}, {kDivide, 0.98}},
    {"Impure-Gold ", kMetal, {kDivide, 0.92}, {kDivide, 0.85}, {kDivide, 0.97}},
    {"Ironwood ", kWood, {kDivide, 0.78}, {kDivide, 0.84}, {kDivide, 0.89}},
    {"Bronze ", kMetal, {kDivide, 0.89}, {kDivide, 0.84}, {kDivide, 0.89}},
    {"Impure-Steel ", kMetal, {kDivide, 0.87}, {kDivide, 0.96}, {kDivide, 0.91}},
    {"Twigwood ", kWood, {kDivide, 0.96}, {kDivide, 0.99}, {kMultiply, 0.8}},
    {"Blood-Bronze ", kMetal, {kDivide, 0.79}, {kDivide, 0.65}, {kDivide, 0.74}},
    {"Pure-Bronze ", kMetal, {kDivide, 0.86}, {kDivide, 0.78}, {kDivide, 0.76}},
    {"Bamboo ", kWood, {kDivide, 0.92}, {kDivide, 0.88}, {kDivide, 0.93}},
    {"Golden-Willow Wood ", kWood, {kDivide, 0.9}, {kDivide, 0.86}, {kDivide, 0.9}},
    {"White-Willow Wood ", kWood, {kDivide, 0.88}, {kDivide, 0.84}, {kDivide, 0.89}},
    {"Pinewood ", kWood, {kDivide, 0.86}, {kDivide, 0.82}, {kDivide, 0.87}},
    {"Driftwood ", kWood, {kDivide, 0.96}, {kDivide, 0.98}, {kDivide, 0.98}},
    {"Tsugawood ", kWood, {kDivide, 0.86}, {kDivide, 0.82}, {kDivide, 0.89}},
    {"Maplewood ", kWood, {kDivide, 0.83}, {kDivide, 0.8}, {kDivide, 0.86}},
    {"Elmwood ", kWood, {kDivide, 0.87}, {kDivide, 0.83}, {kDivide, 0.87}},
    {"Aspenwood ", kWood, {kDivide, 0.85}, {kDivide, 0.81}, {kDivide, 0.85}},
    {"Pure-Silver ", kMetal, {kDivide, 0.7}, {kDivide, 0.68}, {kDivide, 0.72}},
    {"Blood-Silver ", kMetal, {kDivide, 0.6}, {kDivide, 0.58}, {kDivide, 0.7}},
    {"Pewter ", kMetal, {kDivide, 0.96}, {kDivide, 0.91}, {kDivide, 0.92}},
    {"Ebonywood ", kWood, {kDivide, 0.79}, {kDivide, 0.71}, {kDivide, 0.79}},
    {"Tungsten ", kMetal, {kDivide, 0.86}, {kDivide, 0.89}, {kDivide, 0.89}},
    {"Platinum ", kMetal, {kDivide, 0.78}, {kDivide, 0.74}, {kDivide, 0.7}},
    {"Impure-Platinum ", kMetal, {kDivide, 0.84}, {kDivide, 0.91}, {kDivide, 0.78}},
    {"Pure-Platinum ", kMetal, {kDivide, 0.75}, {kDivide, 0.64}, {kDivide, 0.65}},
    {"Blood-Platinum ", kMetal, {kDivide, 0.68}, {kDivide, 0.6}, {kDivide, 0.62}},
    {"Chrome ", kMetal, {kDivide, 0.76}, {kDivide, 0.89}, {kDivide, 0.79}},
    {"Blood-Chrome ", kMetal, {kDivide, 0.72}, {kDivide, 0.83}, {kDivide, 0.73}},
    {"Pure-Chrome ", kMetal, {kDivide, 0.73}, {kDivide, 0.84}, {kDivide, 0.74}},
    {"Impure-Chrome ", kMetal, {kDivide, 0.87}, {kDivide, 0.98}, {kDivide, 0.88}},
    {"Cobalt ", kMetal, {kDivide, 0.78}, {kDivide, 0.91}, {kDivide, 0.81}},
    {"Blood-Cobalt ", kMetal, {kDivide, 0.74}, {kDivide, 0.85}, {kDivide, 0.75}},
    {"Pure-Cobalt ", kMetal, {kDivide, 0.75}, {kDivide, 0.86}, {kDivide, 0.76}},
    {"Impure-Cobalt ", kMetal, {kDivide, 0.89}, {kDivide, 0.99}, {kDivide, 0.9}},
    {"Aluminium ", kMetal, {kDivide, 0.76}, {kDivide, 0.89}, {kDivide, 0.79}},
    {"Blood-Aluminium ", kMetal, {kDivide, 0.73}, {kDivide, 0.84}, {kDivide, 0.74}},
    {"Pure-Aluminium ", kMetal, {kDivide, 0.74}, {kDivide, 0.85}, {kDivide, 0.75}},
    {"Impure-Aluminium ", kMetal, {kDivide, 0.88}, {kDivide, 0.99}, {kDivide, 0.89}},
    {"Nickel ", kMetal, {kDivide, 0.95}, {kDivide, 0.9}, {kDivide, 0.91}},
};

//  condition word, fits, damage, value, durability
constexpr Modifier kConditions[] = {
    {"Rotten ", kWood, {kMultiply, 0.9}, {kMultiply, 0.9}, {kMultiply, 0.9}},
    {"Dirty ", kAny, {kKeep, 0}, {kMultiply, 0.93}, {kKeep, 0}},
    {"Rusty ", kMetal, {kMultiply, 0.65}, {kMultiply, 0.55}, {kMultiply, 0.87}},
    {"Brittle ", kAny, {kMultiply, 0.5}, {kMultiply, 0.75}, {kMultiply, 0.1}},
    {"Cracked ", kAny, {kMultiply, 0.5}, {kMultiply, 0.45}, {kMultiply, 0.45}},
    {"Old ", kAny, {kMultiply, 0.85}, {kMultiply, 0.85}, {kMultiply, 0.9}},
    {"Reinforced ", kAny, {kDivide, 0.8}, {kDivide, 0.75}, {kDivide, 0.87}},
    {"Repaired ", kAny, {kDivide, 0.9}, {kDivide, 0.85}, {kDivide, 0.96}},
    {"Modified ", kAny, {kDivide, 0.6}, {kDivide, 0.55}, {kDivide, 0.67}},
    {"New ", kAny, {kDivide, 0.7}, {kDivide, 0.65}, {kDivide, 0.9}},
    {"Makeshift ", kAny, {kMultiply, 0.7}, {kMultiply, 0.65}, {kMultiply, 0.62}},
    {"Carved ", kWood, {kKeep, 0}, {kDivide, 0.68}, {kKeep, 0}},
    {"Engraved ", kMetal, {kKeep, 0}, {kDivide, 0.6}, {kKeep, 0}},
    {"Electric ", kAny, {kDivide, 0.1}, {kDivide, 0.1}, {kDivide, 0.8}},
    {"Irradiated ", kAny, {kDivide, 0.7}, {kMultiply, 0.9}, {kKeep, 0}},
    {"Melted ", kMetal, {kMultiply, 0.98}, {kMultiply, 0.89}, {kMultiply, 0.89}},
    {"Perfect ", kAny, {kDivide, 0.8}, {kDivide, 0.7}, {kDivide, 0.78}},
    {"Legendary ", kAny, {kDivide, 0.3}, {kDivide, 0.3}, {kDivide, 0.2}},
    {"Slightly-Cracked ", kAny, {kMultiply, 0.8}, {kMultiply, 0.85}, {kMultiply, 0.8}},
    {"Heavily-Cracked ", kAny, {kMultiply, 0.25}, {kMultiply, 0.35}, {kMultiply, 0.3}},
    {"Glowing ", kAny, {kDivide, 0.45}, {kDivide, 0.5}, {kDivide, 0.76}},
    {"Improvised ", kAny, {kMultiply, 0.35}, {kMultiply, 0.3}, {kMultiply, 0.6}},
    {"Forbidden ", kAny, {kDivide, 0.15}, {kDivide, 0.1}, {kDivide, 0.45}},
    {"Military Issue ", kAny, {kDivide, 0.95}, {kDivide, 0.9}, {kDivide, 0.65}},
    {"Smooth ", kAny, {kDivide, 0.82}, {kDivide, 0.82}, {kDivide, 0.82}},
    {"Infamous ", kAny, {kDivide, 0.6}, {kDivide, 0.6}, {kDivide, 0.6}},
    {"Famous ", kAny, {kDivide, 0.61}, {kDivide, 0.61}, {kDivide, 0.61}},
    {"Assassins ", kAny, {kDivide, 0.71}, {kDivide, 0.71}, {kDivide, 0.71}},
    {"Damp ", kWood, {kMultiply, 0.99}, {kMultiply, 0.85}, {kMultiply, 0.93}},
    {"Mouldy ", kWood, {kMultiply, 0.83}, {kMultiply, 0.42}, {kMultiply, 0.86}},
    {"Lightly Splintered ", kWood, {kDivide, 1.05}, {kMultiply, 0.97}, {kMultiply, 0.93}},
    {"Splintered ", kWood, {kDivide, 1.1}, {kMultiply, 0.94}, {kMultiply, 0.9}},
    {"Heavily Splintered ", kWood, {kDivide, 1.2}, {kMultiply, 0.89}, {kMultiply, 0.87}},
    {"Heavy ", kAny, {kDivide, 0.98}, {kDivide, 0.95}, {kDivide, 0.87}},
    {"Prime ", kAny, {kDivide, 0.7}, {kDivide, 0.7}, {kDivide, 0.7}},
    {"Dented ", kAny, {kMultiply, 0.92}, {kMultiply, 0.75}, {kKeep, 0}},
    {"Ruined ", kAny, {kMultiply, 0.1}, {kMultiply, 0.15}, {kMultiply, 0.1}},
    {"Broken ", kAny, {kMultiply, 0.5}, {kMultiply, 0.5}, {kMultiply, 0.5}},
    {"Lightly Eroded ", kMetal, {kMultiply, 0.97}, {kMultiply, 0.87}, {kMultiply, 0.91}},
    {"Eroded ", kMetal, {kMultiply, 0.93}, {kMultiply, 0.76}, {kMultiply, 0.87}},
    {"Heavily Eroded ", kMetal, {kMultiply, 0.89}, {kMultiply, 0.62}, {kMultiply, 0.82}},
    {"Bloodied ", kAny, {kDivide, 0.99}, {kMultiply, 0.97}, {kKeep, 0}},
    {"Burnt ", kWood, {kMultiply, 0.89}, {kMultiply, 0.52}, {kMultiply, 0.79}},
    {"Shimmering ", kMetal, {kMultiply, 1.1}, {kMultiply, 3}, {kMultiply, 1.2}},
    {"Charred ", kWood, {kMultiply, 0.6}, {kMultiply, 0.3}, {kMultiply, 0.5}},
    {"Lightly Chipped ", kAny, {kMultiply, 0.97}, {kMultiply, 0.89}, {kMultiply, 0.98}},
    {"Chipped ", kAny, {kMultiply, 0.94}, {kMultiply, 0.79}, {kMultiply, 0.94}},
    {"Heavily Chipped ", kAny, {kMultiply, 0.89}, {kMultiply, 0.68}, {kMultiply, 0.87}},
    {"Lightly Scratched ", kAny, {kMultiply, 0.99}, {kMultiply, 0.98}, {kMultiply, 0.99}},
    {"Scratched ", kAny, {kMultiply, 0.98}, {kMultiply, 0.95}, {kMultiply, 0.98}},
    {"Heavily Scratched ", kAny, {kMultiply, 0.99}, {kMultiply, 0.92}, {kMultiply, 0.97}},
    {"Combat ", kAny, {kMultiply, 1.5}, {kMultiply, 2}, {kMultiply, 1.2}},
    {"Light ", kAny, {kMultiply, 0.99}, {kMultiply, 0.99}, {kMultiply, 1.05}},
    {"Atomic ", kAny, {kMultiply, 25}, {kMultiply, 25}, {kMultiply, 25}},
    {"Reforged ", kMetal, {kMultiply, 1.5}, {kMultiply, 2.5}, {kMultiply, 3}},
    {"Slightly Rusty ", kMetal, {kMultiply, 0.87}, {kMultiply, 0.75}, {kMultiply, 0.87}},
    {"Rusty ", kMetal, {kMultiply, 0.67}, {kMultiply, 0.5}, {kMultiply, 0.67}},
    {"Very Rusty ", kMetal, {kMultiply, 0.47}, {kMultiply, 0.25}, {kMultiply, 0.47}},
    {"Luminous ", kAny, {kMultiply, 4}, {kMultiply, 6}, {kMultiply, 4}},
    {"Moss-Covered ", kWood, {kMultiply, 0.6}, {kMultiply, 0.3}, {kMultiply, 0.4}},
    {"Fine ", kAny, {kMultiply, 1.1}, {kMultiply, 1.2}, {kMultiply, 1.1}},
    {"Defective ", kAny, {kMultiply, 0.8}, {kMultiply, 0.6}, {kMultiply, 0.8}},
    {"Slightly Bent ", kMetal, {kMultiply, 0.87}, {kMultiply, 0.65}, {kMultiply, 0.87}},
    {"Bent ", kMetal, {kMultiply, 0.7}, {kMultiply, 0.55}, {kMultiply, 0.77}},
    {"Very Bent ", kMetal, {kMultiply, 0.67}, {kMultiply, 0.45}, {kMultiply, 0.67}},
    {"Notched ", kAny, {kMultiply, 1.6}, {kMultiply, 1.9}, {kMultiply, 1.3}},
    {"Badly Forged ", kMetal, {kMultiply, 0.7}, {kMultiply, 0.49}, {kMultiply, 0.75}},
    {"Well Forged ", kMetal, {kMultiply, 1.5}, {kMultiply, 2}, {kMultiply, 1.5}},
    {"Glistening ", kMetal, {kMultiply, 1.1}, {kMultiply, 3.1}, {kMultiply, 1.2}},
    {"Stained ", kWood, {kMultiply, 0.99}, {kMultiply, 0.9}, {kMultiply, 0.98}},
    {"Lightly-Split ", kWood, {kMultiply, 0.78}, {kMultiply, 0.84}, {kMultiply, 0.78}},
    {"Heavily-Split ", kWood, {kMultiply, 0.23}, {kMultiply, 0.34}, {kMultiply, 0.28}},
    {"Split ", kWood, {kMultiply, 0.48}, {kMultiply, 0.44}, {kMultiply, 0.43}},
    {"Cold ", kMetal, {kMultiply, 1.1}, {kKeep, 0}, {kMultiply, 1.1}},
    {"Plated ", kMetal, {kMultiply, 1.3}, {kMultiply, 1.5}, {kMultiply, 1.2}},
    {"Putrid ", kAny, {kMultiply, 1.05}, {kMultiply, 0.4}, {kKeep, 0}},
    {"Elite ", kAny, {kDivide, 0.32}, {kDivide, 0.32}, {kDivide, 0.25}},
    {"Cursed ", kAny, {kMultiply, 0.5}, {kMultiply, 0.1}, {kMultiply, 0.5}},
    {"Blessed ", kAny, {kMultiply, 2}, {kMultiply, 3}, {kMultiply, 2}},
    {"Dirty ", kAny, {kMultiply, 0.98}, {kMultiply, 0.9}, {kKeep, 0}},
    {"Filthy ", kAny, {kMultiply, 0.97}, {kMultiply, 0.6}, {kKeep, 0}},
    {"Hardened ", kAny, {kMultiply, 1.5}, {kMultiply, 3.5}, {kMultiply, 2}},
    {"Grand ", kAny, {kMultiply, 5}, {kMultiply, 8}, {kMultiply, 5}},
    {"Very Brittle ", kMetal, {kMultiply, 0.1}, {kMultiply, 0.05}, {kSetOne, 0}},
    {"Serrated ", kAny, {kMultiply, 1.4}, {kMultiply, 1.5}, {kMultiply, 1.2}},
};

// "Mutant" and "Dead" join the second word directly.
constexpr const char* kFirstWords[] = {
    "Special ", "Deadmans ", "Mighty ", "Mega ", "Dying ", "Mutant", "Shamans ", "Hellzone ",
    "Holy ", "Terrible ", "Boatmans ", "Undead ", "Undying ", "Dead", "Screamers ", "Gamblers ",
    "Deth ", "Doormans ", "Mad ", "Angry ", "Total ", "Heavy ", "Hellish ", "Dreamers ", "Doomed ",
    "Delvers ", "Scavengers ", "Adventurers ", "Mutants ", "Reavers ", "Bandits ", "Raiders ",
    "Nitro ", "Worldly ", "Warriors ", "Weedy ", "Wet ", "Worried ", "War ", "Wicked ", "Weakmans ",
    "Foe's ", "Hostile ", "Lucky ", "Woeful ", "Blood ", "Dawn ", "Dragons ", "Drain ", "Gore ",
    "Grime ", "Grim ", "Nights ", "Days ", "Pale ", "Wrathful ", "Hard ", "Heavy ", "Goliaths ",
    "Goliath ", "Titan's ", "Titan ", "Bizarre ", "Mysterious ", "Golden ", "Demonic ", "Primary ",
    "Wrathful ", "Corrupt ", "Cull ", "Culling ", "Blossoming ", "Sorrow ", "Sorrowful ", "Spite ",
    "Spiteful ", "Spike ", "Forsaken ",
};

// These words carry no blank at either end: the first word brings the gap before them, and the
// closing quote follows directly. A word listed twice, such as Slayer, answers to two row numbers.
constexpr const char* kSecondWords[] = {
    "Crusher", "Bane", "Bringer", "Destroyer", "Light", "Dark", "Deth", "Ender", "Killer", "Tool",
    "Hurt", "Horror", "Slayer", "Dead", "Slam", "Roller", "Power", "Rend", "Breaker", "Guard",
    "Jack", "Friend", "Blood", "Essence", "Heart", "Skull", "Courage", "Fear", "Bash", "Clot",
    "Cracker", "Crasher", "Cruncher", "Wind", "Gust", "Storm", "Torrent", "Blaze", "Scold", "Rain",
    "Blizzard", "Blast", "Boom", "Breeze", "Gale", "Hurricane", "Cyclone", "Hail", "Flood", "Smash",
    "Mist", "Impact", "Devastator", "Freeze", "Duster", "Finisher", "Freezer", "Avenger", "Devil",
    "Lightning", "Chance", "Liberator", "Taker", "Slayer", "Doomer", "Slaver", "Corrupter",
    "Slaughterer", "Eater", "Adder", "Viper", "Cobra", "Star", "Sun", "Moon", "Jaw", "Fang", "Maul",
    "Max",
};

// These checks tie the counts in weapon_steps.h, which serve as roll bounds, to the real table
// sizes. A row added or removed without changing its count stops the build instead of leaving a
// row that is never drawn or an index past the end.
static_assert(std::size(kBaseWeapons) == weapon_steps::kCountBaseWeapons);
static_assert(std::size(kMaterials) == weapon_steps::kCountMaterials);
// This compares the size only. kAtomic names the Atomic row by its position, 53 counted from 0, so
// inserting or removing a row above it means changing kAtomic as well.
static_assert(std::size(kConditions) == weapon_steps::kCountConditions);
static_assert(std::size(kFirstWords) == weapon_steps::kCountFirstWords);
static_assert(std::size(kSecondWords) == weapon_steps::kCountSecondWords);

// Far above anything a draw needs (a wood weapon finds its material in about
// 3.4 draws, a condition in under 1.4); only a broken table could reach it.
constexpr int kMaxDraws = 10000;

// Each step truncates, so a chain of factors is applied one at a time.
int Apply(const Change& change, int number) {
  switch (change.op) {
    case kKeep: return number;
    case kMultiply: return platform::ScaleByFactor(number, change.factor);
    case kDivide: return platform::DivideByFactor(number, change.factor);
    case kSetOne: return 1;
  }
  // Not reached for the four Op values, since each case returns. It keeps the function from
  // running off its end without a result should op hold another value.
  return number;
}

// Reads the current flags and not the base weapon's kind, so the answer changes while a weapon is
// being built: a Baseball Bat suits wood and metal rows at first, but no wood row once it is
// Steel. With both flags at 0 only kAny rows pass.
bool Suits(Kind kind) {
  return kind == kAny || (kind == kWood && WeaponWood == 1) || (kind == kMetal && WeaponMetal == 1);
}

// Changes the record without asking whether the row fits, so both callers test Suits first. Each
// result feeds the next modifier: a Baseball Bat's damage of 10 becomes 11 as Steel (10 / 0.85 =
// 11.76) and then 9 as Old (11 * 0.85 = 9.35), whereas the two factors combined would cancel out
// at 10.
void ApplyModifier(const Modifier& row) {
  // The newest word goes in front, so a name reads in reverse order of application: "Baseball
  // Bat", "Steel Baseball Bat", "Rusty Steel Baseball Bat".
  WeaponName = std::string(row.word) + WeaponName;
  WeaponDamage = Apply(row.damage, WeaponDamage);
  WeaponValue = Apply(row.value, WeaponValue);
  WeaponDura = Apply(row.durability, WeaponDura);
}

}  // namespace

namespace weapon_steps {

// Overwrites the name, the three numbers and both flags, so nothing of the previous weapon carries
// over; it has to run before the other steps. The row must lie from 0 to 100.
void TakeBaseWeapon(int row) {
  const BaseWeapon& base = kBaseWeapons[row];
  WeaponName = base.name;
  WeaponDamage = base.damage;
  WeaponValue = base.value;
  WeaponDura = base.durability;
  WeaponWood = (base.kind == kWood || base.kind == kBoth) ? 1 : 0;
  WeaponMetal = (base.kind == kMetal || base.kind == kBoth) ? 1 : 0;
}

// Test and action in one: the result tells the caller whether to draw again. A second call for the
// same weapon could still succeed with a material of the remaining kind and stack its word and
// factors, so the caller has to stop at the first true.
bool ApplyMaterial(int row) {
  const Modifier& material = kMaterials[row];
  // Comes before any change, so a refused row leaves name, numbers and flags as they were and the
  // caller can simply try another.
  if (!Suits(material.kind)) return false;
  ApplyModifier(material);
  // Has to follow the Suits test, which reads these flags. Steel on a Baseball Bat sets WeaponWood
  // to 0, which rules out Rotten and leaves Rusty possible; Oakwood does the opposite.
  if (material.kind == kWood) WeaponMetal = 0; else WeaponWood = 0;
  return true;
}

// Leaves the flags alone, so several conditions can be stacked and each is tested against the same
// kind. Before a material is applied, a kBoth weapon would accept Rotten and Rusty alike.
bool ApplyCondition(int row) {
  const Modifier& condition = kConditions[row];
  if (!Suits(condition.kind)) return false;
  ApplyModifier(condition);
  return true;
}

// The first index runs from 0 to 77 and the second from 0 to 78. There is no kind test, as the
// words carry no kind. The current name is wrapped as it stands, so the material has to be in it
// already.
void ApplySpecialName(int first, int second) {
  std::string special1 = kFirstWords[first];
  std::string special2 = kSecondWords[second];
  // Mighty and Crusher turn "Steel Baseball Bat" into "'Mighty Crusher' the Steel Baseball Bat";
  // Mutant and Bane would give 'MutantBane'.
  WeaponName = "'" + special1 + special2 + "' the " + WeaponName;
  // A Steel Baseball Bat with damage 11, durability 22 and value 55 ends up with 44, 88 and 330.
  WeaponDamage = platform::SaturatingMul(WeaponDamage, 4);
  WeaponDura = platform::SaturatingMul(WeaponDura, 4);
  WeaponValue = platform::SaturatingMul(WeaponValue, 6);
}

}  // namespace weapon_steps

// The result is left in WeaponName, WeaponDamage, WeaponValue and WeaponDura, so a caller has to
// read them before the next weapon is generated. Randomiser1 plays two parts on the way, first a
// flag and then a counter, and is back at 0 at the end.
void WeaponGenerator() {
  using namespace weapon_steps;
  // The result is used directly as a row number, so the bound has to be the table size: 101 stands
  // for rows 0 to 100.
  TakeBaseWeapon(RollR(kCountBaseWeapons));

  // 1 means that the weapon still needs a material.
  Randomiser1 = 1;
  for (int draws = 0; Randomiser1 == 1 && draws < kMaxDraws; ++draws) {
    // A kBoth weapon takes the very first row drawn, since all 48 are wood or metal. With 14 wood
    // rows against 34 metal ones, more rows lead to a metal weapon. A metal weapon refuses the 14
    // wood rows and draws again.
    if (ApplyMaterial(RollR(kCountMaterials))) Randomiser1 = 0;
  }
  // Reached only when every draw was refused. The walk starts at row 0, so a weapon that takes
  // wood becomes Beechwood and a metal one Steel, from row 1. ApplyMaterial sits in the loop
  // condition, where it both tests and applies, so the body stays empty.
  if (Randomiser1 == 1) {
    // Every kind has materials; take the first that suits.
    for (int row = 0; row < kCountMaterials && !ApplyMaterial(row); ++row) {}
    Randomiser1 = 0;
  }

  // One result in 14 leads to a special name; the others lead to conditions, so a weapon never
  // gets both.
  if (RollR(14) == 0) {
    // The two rolls are separate statements because C++ does not fix the order in which function
    // arguments are evaluated. Written inside the call, the rolls could swap places between
    // compilers and the same sequence of rolls could give another name.
    int first = RollR(kCountFirstWords);
    int second = RollR(kCountSecondWords);
    ApplySpecialName(first, second);
  } else {
    // Roll(3) gives 0 to 2, so one to three conditions are owed. From here Randomiser1 counts
    // those still to be applied.
    Randomiser1 = Roll(3) + 1;
    // Refused draws count towards the limit too. If it is reached, the weapon keeps the conditions
    // it has so far; unlike the material, there is no fallback.
    for (int draws = 0; Randomiser1 > 0 && draws < kMaxDraws; ++draws) {
      // Draws are independent, so a row can come up again for the same weapon and then adds its
      // word and factors a second time.
      int row = RollR(kCountConditions);
      // Tested here although ApplyCondition tests again: a row that does not fit is passed over
      // without lowering Randomiser1 and without spending the extra roll below.
      if (!Suits(kConditions[row].kind)) continue;
      // A drawn "Atomic" that fails its roll is not counted: the loop draws
      // again.
      if (row == kAtomic && RollR(10) != 0) continue;
      // The result can be ignored, because the same test has just passed and the flags have not
      // been set in between.
      ApplyCondition(row);
      --Randomiser1;
    }
    // Already 0 unless the draws ran out; this keeps a leftover count from outlasting the call.
    Randomiser1 = 0;
  }

  // The flags serve only while a weapon is being built. Once they are cleared, no wood or metal
  // row suits until TakeBaseWeapon sets them again.
  WeaponWood = 0;
  WeaponMetal = 0;
}

}  // namespace vh
