/*
 * Keeps the combat state as tables of macro rows, each giving a variable's type, name, starting
 * value and treatment at death. VH_COMBAT_STATE joins the four tables and hands every row to the
 * macro it is given. The same list is expanded here to declare the variables and in the two reset
 * functions to set them, so a variable added as a row is covered in all of these places at once.
 */
#pragma once
// State of creatures, combat, dungeons and locks: the opponent record, the
// second pit fighter, the saved opponent, combat outcome and group counters,
// special moves, the lock record and the dungeon record.
#include <string>

#include "core/state_table.h"

namespace vh {

using std::string;

//  type    name             start   at death
#define VH_OPPONENT_RECORD(X)                         \
  X(string, Op_Name,         "",     Keep)            \
  X(int,    Op_Hp,           0,      Keep)            \
  X(int,    Op_Str,          0,      Keep)            \
  X(int,    Op_Agi,          0,      Keep)            \
  X(int,    Op_Lv,           0,      Keep)            \
  X(int,    Op_xp,           0,      Keep)            \
  X(int,    Op_Human,        0,      Keep)            \
  X(int,    Op_Raider,       0,      Keep)            \
  X(int,    Op_Boss,         0,      Keep)            \
  X(string, Op_Name_Temp,    "",     Keep)            \
  X(string, Op2_Name,        "",     Keep)            \
  X(int,    Op2_Hp,          0,      Keep)            \
  X(int,    Op2_Str,         0,      Keep)            \
  X(int,    Op2_Agi,         0,      Keep)            \
  X(string, TempOp,          "",     Keep)            \
  X(int,    TempHp,          0,      Keep)            \
  X(int,    TempStr,         0,      Keep)            \
  X(int,    TempAgi,         0,      Keep)            \
  X(int,    TempXp,          0,      Keep)            \
  X(int,    Flee,            0,      Keep)            \
  X(int,    EncounterPop,    0,      Keep)            \
  X(int,    StoredHp,        0,      Keep)

// Learnt (p), generated and trainer (t) special moves.
#define VH_SPECIAL_MOVES(X)                           \
  X(string, pMoveName,       "",     Reset)           \
  X(int,    pMove1,          0,      Reset)           \
  X(int,    pMove2,          0,      Reset)           \
  X(int,    pMove3,          0,      Reset)           \
  X(int,    pMoveDam,        0,      Reset)           \
  X(int,    SpecialAttack,   0,      Reset)           \
  X(string, MoveName,        "",     Keep)            \
  X(int,    Move1,           0,      Keep)            \
  X(int,    Move2,           0,      Keep)            \
  X(int,    Move3,           0,      Keep)            \
  X(int,    MoveDam1,        0,      Keep)            \
  X(int,    MoveDam2,        0,      Keep)            \
  X(int,    MoveDam3,        0,      Keep)            \
  X(string, MoveDesc1,       "",     Keep)            \
  X(string, MoveDesc2,       "",     Keep)            \
  X(string, MoveDesc3,       "",     Keep)            \
  X(string, tMoveName,       "",     Keep)            \
  X(int,    tMove1,          0,      Keep)            \
  X(int,    tMove2,          0,      Keep)            \
  X(int,    tMove3,          0,      Keep)

// Every row is marked Keep, so the state of the last lock outlives a death until other code sets
// it anew.
#define VH_LOCK_RECORD(X)                             \
  X(int,    LockLevel,       0,      Keep)            \
  X(string, LockType,        "",     Keep)            \
  X(string, LockDesc,        "",     Keep)            \
  X(int,    Unlocked,        0,      Keep)            \
  X(int,    Autopick,        0,      Keep)            \
  X(int,    LockLevelTemp,   0,      Keep)            \
  X(int,    LockpickLoop,    0,      Keep)

// DungeonRun is the one row here marked Reset; the description of the dungeon itself is kept at
// death.
#define VH_DUNGEON_RECORD(X)                          \
  X(string, DungeonName,     "",     Keep)            \
  X(int,    DungeonType,     0,      Keep)            \
  X(int,    DungeonSize,     0,      Keep)            \
  X(int,    DungeonPop,      0,      Keep)            \
  X(int,    DungeonXp,       0,      Keep)            \
  X(int,    DungeonOre,      0,      Keep)            \
  X(int,    DungeonRun,      0,      Reset)           \
  X(int,    DungeonFlee,     0,      Keep)            \
  X(int,    MonsterKnown,    0,      Keep)            \
  X(string, TileDesc,        "",     Keep)            \
  X(string, OreName,         "",     Keep)

// A new table has to be added to this chain, or its variables are neither declared nor reset. The
// rows follow one another with no separator, so the macro passed as X must produce complete
// statements or declarations by itself.
#define VH_COMBAT_STATE(X) \
  VH_OPPONENT_RECORD(X)    \
  VH_SPECIAL_MOVES(X)      \
  VH_LOCK_RECORD(X)        \
  VH_DUNGEON_RECORD(X)

// Expanded inside the namespace, so each row becomes a variable of vh that any file including this
// header can use.
VH_COMBAT_STATE(VH_STATE_DECLARE)

void ResetCombatStart();
// Goes by the last column. The rows marked Reset are the learnt move with its damage,
// SpecialAttack and DungeonRun; the opponent record, the generated and trainer's moves and the
// lock are all marked Keep.
void ResetCombatDeath();

}  // namespace vh
