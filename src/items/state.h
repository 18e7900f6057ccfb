/*
 * Lists the shared item variables once, as rows of type, name, start value and death value, and
 * lets a macro passed in as X turn each row into code. VH_ITEMS_STATE chains the three lists; it
 * is expanded with VH_STATE_DECLARE below, and with VH_STATE_START and VH_STATE_DEATH in the two
 * reset functions. One new row therefore reaches the declaration and both resets together. The
 * generators write straight into these variables, so a result lasts only until the next draw of
 * the same kind overwrites it.
 */
#pragma once
// State of item generation and loot: the item record the generators fill and
// the screens read back from a line, the loot request and the factory product.
#include <string>

#include "core/state_table.h"

namespace vh {

using std::string;

//  type    name             start   at death
#define VH_ITEM_RECORD(X)                             \
  X(string, WeaponName,      "",     Keep)            \
  X(int,    WeaponDamage,    0,      Keep)            \
  X(int,    WeaponValue,     0,      Keep)            \
  X(int,    WeaponDura,      0,      Keep)            \
  X(string, FoodName,        "",     Keep)            \
  X(int,    FoodVal,         0,      Keep)            \
  X(int,    FoodHp,          0,      Keep)            \
  X(int,    FoodRad,         0,      Keep)            \
  X(string, BookName,        "",     Keep)            \
  X(string, RawBookName,     "",     Keep)            \
  X(int,    BookVal,         0,      Keep)            \
  X(int,    BookEffect,      0,      Keep)            \
  X(string, BookOwner,       "",     Keep)            \
  X(string, MiscName,        "",     Keep)            \
  X(int,    MiscVal,         0,      Keep)            \
  X(int,    MiscType,        0,      Keep)            \
  X(int,    MiscMag,         0,      Keep)            \
  X(int,    MiscExt,         0,      Keep)            \
  X(int,    MiscCond,        0,      Keep)            \
  X(string, MiscDesc,        "",     Keep)            \
  X(int,    Armor_Dura,      0,      Keep)            \
  X(int,    Armor_Mag,       0,      Keep)            \
  X(int,    Armor_Effect,    0,      Keep)            \
  X(string, PlantName,       "",     Keep)            \
  X(int,    PlantVal,        0,      Keep)            \
  X(int,    PlantEffect,     0,      Keep)            \
  X(int,    PlantMag,        0,      Keep)            \
  X(string, PlantTypeName,   "",     Keep)            \
  X(int,    VialVal,         0,      Keep)            \
  X(int,    VialType,        0,      Keep)            \
  X(string, GPName,          "",     Keep)            \
  X(int,    GPVal,           0,      Keep)            \
  X(int,    GPEff,           0,      Keep)            \
  X(int,    GPExt,           0,      Keep)            \
  X(string, ItemName,        "",     Keep)            \
  X(int,    ItemType,        0,      Keep)            \
  X(int,    ItemCost,        0,      Keep)

// Working variables of the generators: they hold the last draw between calls.
#define VH_ITEM_WORK(X)                               \
  X(int,    WeaponWood,      0,      Keep)            \
  X(int,    WeaponMetal,     0,      Keep)            \
  X(int,    Co_Fruit,        0,      Keep)            \
  X(int,    Co_Sweet,        0,      Keep)            \
  X(int,    Co_Alc,          0,      Keep)            \
  X(int,    Co_Meat,         0,      Keep)            \
  X(int,    Co_Soda,         0,      Keep)            \
  X(int,    Co_Other,        0,      Keep)            \
  X(string, FoodName2,       "",     Keep)            \
  X(int,    FoodType,        0,      Keep)            \
  X(int,    FoodVal2,        0,      Keep)            \
  X(int,    FoodHp2,         0,      Keep)            \
  X(int,    FoodVal3,        0,      Keep)            \
  X(int,    FoodHp3,         0,      Keep)            \
  X(int,    FoodLoop,        0,      Keep)            \
  X(string, MiscCondName,    "",     Keep)            \
  X(string, MiscCondDesc,    "",     Keep)            \
  X(string, MiscCondName2,   "",     Keep)            \
  X(string, MiscCondDesc2,   "",     Keep)            \
  X(int,    MiscCondType,    0,      Keep)            \
  X(int,    MiscCondGoodBad, 0,      Keep)            \
  X(float,  MiscCondMag,     0.0f,   Keep)

// Every row but the last must end in a backslash. A line comment placed inside the list would
// swallow the rows after it, because lines are joined before comments are removed, so notes belong
// above the #define.
#define VH_LOOT_REQUEST(X)                            \
  X(int,    LootType,        0,      Keep)            \
  X(int,    LootQuant,       0,      Keep)            \
  X(int,    LootSame,        0,      Keep)            \
  X(int,    ForceMisc,       0,      Keep)            \
  X(string, LootFactoryItem, "",     Keep)            \
  X(int,    AlienWep,        0,      Keep)            \
  X(int,    BloodWep,        0,      Keep)            \
  X(string, FactoryItem,     "",     Keep)

// X is handed on as a bare macro name and only takes effect inside the lists. A fourth list has to
// be added here, or its variables would be neither declared nor reset. A name must be unique
// across all the lists, since they share one scope.
#define VH_ITEMS_STATE(X) \
  VH_ITEM_RECORD(X)       \
  VH_ITEM_WORK(X)         \
  VH_LOOT_REQUEST(X)

// There is no semicolon here or between the rows, so the macro passed in has to finish each
// declaration itself. The same holds for the two macros used in the resets.
VH_ITEMS_STATE(VH_STATE_DECLARE)

void ResetItemsStart();
// Every row above has Keep in its last column, so this reset treats all item variables alike.
void ResetItemsDeath();

}  // namespace vh
