/*
 * Builds the settlement variables from macro lists, where each row gives a type, a name, a
 * starting value and what happens to it at death. Five lists are joined into one table, and that
 * table is expanded with a different row macro for each job: once here to declare the variables,
 * and once in each of the two reset functions. A variable is therefore described in a single
 * place, and its declaration and resets can't drift apart. The variables are shared state at
 * namespace level: settlement code reads and writes them directly instead of passing them as
 * arguments.
 */
#pragma once
// State of settlements and factions: the settlement being visited, its chosen
// location, the ore prices, the shop weapon slots, the pit bet, the mine, and
// the town set-up of the older town menu.
#include <string>

#include "core/state_table.h"

namespace vh {

using std::string;

//  type    name             start   at death
#define VH_TOWN_VISIT_STATE(X)                        \
  X(int,    CultDungeon,     0,      Reset)           \
  X(int,    Settled,         0,      Reset)           \
  X(int,    TownPop,         0,      Keep)            \
  X(string, TownSizeType,    "",     Keep)            \
  X(string, TownDesc,        "",     Keep)            \
  X(string, TownTypeDesc,    "",     Keep)            \
  X(int,    TownTraders,     0,      Keep)            \
  X(int,    TownMines,       0,      Keep)            \
  X(int,    TownCults,       0,      Keep)            \
  X(int,    TownHealers,     0,      Keep)            \
  X(int,    TownMercenaries, 0,      Keep)            \
  X(int,    TownHotels,      0,      Keep)            \
  X(int,    TownFightPits,   0,      Keep)            \
  X(int,    TownShacks,      0,      Keep)            \
  X(int,    LocationNumber,  0,      Keep)

// The location chosen from the town file, as the visit hands it to a screen.
#define VH_CHOSEN_LOCATION(X)                         \
  X(string, BuildingName,    "",     Keep)            \
  X(int,    Num,             0,      Keep)            \
  X(int,    OreType,         0,      Keep)            \
  X(int,    MineQuant,       0,      Keep)            \
  X(int,    OreValue,        0,      Keep)            \
  X(int,    CultType,        0,      Keep)            \
  X(int,    HealCost,        0,      Keep)            \
  X(int,    FPbet,           0,      Keep)            \
  X(int,    MercStat,        0,      Keep)            \
  X(int,    MercCost,        0,      Keep)            \
  X(string, MercLeaderName,  "",     Keep)            \
  X(int,    MercPop,         0,      Keep)            \
  X(int,    NightCost,       0,      Keep)            \
  X(int,    ShackType,       0,      Keep)            \
  X(int,    pBet,            0,      Keep)            \
  X(int,    pBetChoice,      0,      Keep)            \
  X(string, MineScreen,      "",     Keep)            \
  X(int,    MineLoop,        0,      Keep)

// The settlement's ore prices, rolled at every entry.
#define VH_ORE_PRICES(X)                              \
  X(int,    CoalValue,       0,      Keep)            \
  X(int,    IronValue,       0,      Keep)            \
  X(int,    SilverValue,     0,      Keep)            \
  X(int,    GoldValue,       0,      Keep)            \
  X(int,    DiamondValue,    0,      Keep)

// The weapon shops' five slots.
#define VH_SHOP_SLOTS(X)                              \
  X(string, sWeaponName1,    "",     Keep)            \
  X(string, sWeaponName2,    "",     Keep)            \
  X(string, sWeaponName3,    "",     Keep)            \
  X(string, sWeaponName4,    "",     Keep)            \
  X(string, sWeaponName5,    "",     Keep)            \
  X(int,    sWeaponDamage1,  0,      Keep)            \
  X(int,    sWeaponDamage2,  0,      Keep)            \
  X(int,    sWeaponDamage3,  0,      Keep)            \
  X(int,    sWeaponDamage4,  0,      Keep)            \
  X(int,    sWeaponDamage5,  0,      Keep)            \
  X(int,    sWeaponValue1,   0,      Keep)            \
  X(int,    sWeaponValue2,   0,      Keep)            \
  X(int,    sWeaponValue3,   0,      Keep)            \
  X(int,    sWeaponValue4,   0,      Keep)            \
  X(int,    sWeaponValue5,   0,      Keep)            \
  X(int,    sWeaponDura1,    0,      Keep)            \
  X(int,    sWeaponDura2,    0,      Keep)            \
  X(int,    sWeaponDura3,    0,      Keep)            \
  X(int,    sWeaponDura4,    0,      Keep)            \
  X(int,    sWeaponDura5,    0,      Keep)

// The town set-up that only the older town menu and generator read.
#define VH_OLD_TOWN_STATE(X)                          \
  X(int,    TownRep,         0,      Keep)            \
  X(string, GuardName,       "",     Keep)            \
  X(string, GuardFact,       "",     Keep)            \
  X(int,    GuardPop,        0,      Keep)            \
  X(int,    MoneyLender,     0,      Keep)            \
  X(int,    CombatTrainer,   0,      Keep)            \
  X(int,    GeneralTrader,   0,      Keep)            \
  X(int,    StockLP,         0,      Keep)            \
  X(int,    reps,            0,      Keep)            \
  X(int,    repsmax,         0,      Keep)            \
  X(int,    Loan,            0,      Keep)            \
  X(int,    MLimit,          0,      Keep)            \
  X(int,    Questing,        0,      Keep)            \
  X(int,    QuestReward,     0,      Keep)            \
  X(int,    MineOre,         0,      Keep)            \
  X(int,    MineTrainer,     0,      Keep)            \
  X(int,    isGuard,         0,      Keep)            \
  X(int,    T_Pop,           0,      Keep)            \
  X(int,    T_WallStr,       0,      Keep)            \
  X(int,    T_WallDef,       0,      Keep)            \
  X(int,    T_Hill,          0,      Keep)            \
  X(int,    T_Tower,         0,      Keep)            \
  X(int,    T_Gate,          0,      Keep)            \
  X(int,    T_Mote,          0,      Keep)            \
  X(int,    T_Morality,      0,      Keep)            \
  X(int,    T_Demographic,   0,      Keep)            \
  X(int,    T_Law_Slave,     0,      Keep)            \
  X(int,    T_Law_Murder,    0,      Keep)            \
  X(int,    T_Law_Theft,     0,      Keep)            \
  X(int,    T_Law_PaidSex,   0,      Keep)            \
  X(int,    T_Law_PitFight,  0,      Keep)            \
  X(int,    T_Law_Humans,    0,      Keep)            \
  X(int,    T_Law_Mutants,   0,      Keep)            \
  X(int,    T_Type,          0,      Keep)            \
  X(int,    T_FactType,      0,      Keep)            \
  X(string, T_GuildName,     "",     Keep)            \
  X(int,    T_GuildMin,      0,      Keep)            \
  X(int,    T_GuildMax,      0,      Keep)

// X is the name of a macro taking four arguments, and it is handed on to each list, which applies
// it to its rows. With VH_STATE_DECLARE as X, the second row becomes VH_STATE_DECLARE(int,
// Settled, 0, Reset). A new list must be added here, or its variables are neither declared nor
// reset. Names must be unique across all five lists, because they end up in the same namespace.
// Each line but the last needs its trailing backslash, since the macro ends at the first line
// without one.
#define VH_SETTLEMENTS_STATE(X) \
  VH_TOWN_VISIT_STATE(X)        \
  VH_CHOSEN_LOCATION(X)         \
  VH_ORE_PRICES(X)              \
  VH_SHOP_SLOTS(X)              \
  VH_OLD_TOWN_STATE(X)

// Rows follow one another with no separator and no semicolon comes after this call, so the row
// macro has to supply complete declarations itself. The expansion must stay inside namespace vh
// and below both the include of core/state_table.h, which brings the row macros, and the using
// line, which lets rows say plain string. A row added to a list becomes visible to each file that
// includes this header.
VH_SETTLEMENTS_STATE(VH_STATE_DECLARE)

void ResetSettlementsStart();
// Works from the last column of the table. CultDungeon and Settled are the two rows marked Reset;
// the rest are marked Keep, so the population, ore prices and shop slots carry over a death. For
// example, dying in a settlement of 28 people puts Settled back to 0 but leaves TownPop at 28.
// Choose this column with care when adding a row.
void ResetSettlementsDeath();

}  // namespace vh
