/*
 * Defines the core's global variables as table rows, so that declaring and resetting them work
 * from the same list. Each group is a macro that applies a given macro X to its rows, and
 * VH_SHELL_STATE chains the groups. Expanding the chain with VH_STATE_DECLARE creates the
 * variables in this header, while state.cpp expands it again for the two resets. A row added to a
 * group therefore gets its variable, its start value and its death rule in one edit. The variables
 * are plain globals without locks, so code that touches them has to stay on one thread.
 */
#pragma once
// The shared game state: the player record, perks, mutations,
// the equipped weapon, the region record and factions, request flags, hidden
// modes, settings, run statistics, parameters and scratch variables. Every
// subsystem reads and writes these directly.
#include <string>

#include "core/state_table.h"

namespace vh {

using std::string;

//  type    name             start          at death
#define VH_PLAYER_RECORD(X)                                   \
  X(int,    player_Hp,       100,           Reset)            \
  X(int,    player_Hp_Max,   100,           Reset)            \
  X(int,    player_Str,      5,             Reset)            \
  X(int,    player_Agi,      3,             Reset)            \
  X(int,    player_Int,      5,             Reset)            \
  X(int,    player_Lock,     5,             Reset)            \
  X(int,    player_Level,    0,             Reset)            \
  X(int,    xp,              0,             Reset)            \
  X(int,    reqxp,           100,           Reset)            \
  X(int,    SkillPoints,     0,             Keep)             \
  X(int,    PerkPoints,      0,             Keep)             \
  X(int,    Rads,            0,             Reset)            \
  X(float,  player_Money,    100.0f,        Reset)            \
  X(int,    CritChance,      50,            Reset)            \
  X(string, PlayerName,      "",            Reset)            \
  X(string, LevelRank,       "Wastelander", Reset)            \
  X(int,    Lockpicks,       0,             Reset)            \
  X(int,    Ammo,            0,             Reset)            \
  X(int,    Scrap,           0,             Reset)            \
  X(int,    Pickaxe,         0,             Reset)            \
  X(int,    CoalQuant,       0,             Reset)            \
  X(int,    IronQuant,       0,             Reset)            \
  X(int,    SilverQuant,     0,             Reset)            \
  X(int,    GoldQuant,       0,             Reset)            \
  X(int,    DiamondQuant,    0,             Reset)            \
  X(int,    Ore,             0,             Keep)             \
  X(int,    MiningSkill,     0,             Reset)            \
  X(int,    MiningPoints,    0,             Reset)            \
  X(int,    P_Rep,           0,             Reset)            \
  X(int,    P_Rep_Max,       15,            Reset)            \
  X(int,    Drugged,         0,             Reset)            \
  X(int,    DruggedCount,    0,             Reset)            \
  X(int,    Atom,            0,             Reset)

// Perk counters: the number of times each perk was bought.
#define VH_PERKS(X)                                           \
  X(int,    QuickLearner,    0,             Reset)            \
  X(int,    Regrowth,        0,             Reset)            \
  X(int,    CoinGambler,     0,             Reset)            \
  X(int,    AmmoMagnet,      0,             Reset)            \
  X(int,    HereNow,         0,             Reset)            \
  X(int,    MadSkills,       0,             Reset)            \
  X(int,    MysteryMan,      0,             Reset)            \
  X(int,    RaiderBlood,     0,             Reset)            \
  X(int,    StudSkin,        0,             Reset)            \
  X(int,    Escapist,        0,             Reset)            \
  X(int,    CritTime,        0,             Reset)            \
  X(int,    NomadFriend,     0,             Reset)            \
  X(int,    Tracker,         0,             Reset)            \
  X(int,    Looter,          0,             Reset)            \
  X(int,    Durable,         0,             Reset)            \
  X(int,    Crafty,          0,             Reset)            \
  X(int,    Mountaineer,     0,             Reset)            \
  X(int,    Scrappy,         0,             Reset)            \
  X(int,    Bard,            0,             Reset)            \
  X(int,    Appraisal,       0,             Reset)            \
  X(int,    RepairMan,       0,             Reset)            \
  X(int,    Fearsome,        0,             Reset)            \
  X(int,    Joyous,          0,             Reset)            \
  X(int,    Prosperity,      0,             Reset)            \
  X(int,    Thread,          0,             Reset)            \
  X(int,    Herbalist,       0,             Reset)            \
  X(int,    Explorer,        0,             Reset)            \
  X(int,    LifeGiver,       0,             Reset)            \
  X(int,    RadTank,         0,             Reset)            \
  X(int,    HeavyLift,       0,             Reset)            \
  X(int,    PerkPage,        0,             Reset)            \
  X(int,    DummyMining,     0,             Reset)

// Mutation counters and conditions.
#define VH_MUTATIONS(X)                                       \
  X(int,    MutantTail,      0,             Reset)            \
  X(int,    BrainGrowth,     0,             Reset)            \
  X(int,    BloatBrain,      0,             Reset)            \
  X(int,    ExtraLeg,        0,             Reset)            \
  X(int,    SuperMute,       0,             Reset)            \
  X(int,    RegBlood,        0,             Reset)            \
  X(int,    Toughening,      0,             Reset)            \
  X(int,    Skilled,         0,             Reset)            \
  X(int,    Claws,           0,             Reset)            \
  X(int,    Fangs,           0,             Reset)            \
  X(int,    RadAbsorp,       0,             Reset)            \
  X(int,    RadExpul,        0,             Reset)            \
  X(int,    RadPower,        0,             Reset)            \
  X(int,    BloodParal,      0,             Reset)            \
  X(int,    Skullrot,        0,             Reset)            \
  X(int,    Brainrot,        0,             Reset)            \
  X(int,    Skinrot,         0,             Reset)            \
  X(int,    SearSkinrot,     0,             Reset)            \
  X(int,    Mutations,       0,             Reset)            \
  X(int,    BloodBoil,       0,             Reset)            \
  X(int,    RadEffect,       0,             Reset)            \
  X(int,    Vial,            0,             Keep)             \
  X(int,    VialEffect,      0,             Keep)

// The equipped weapon; none while pWeaponName is empty.
#define VH_EQUIPPED_WEAPON(X)                                 \
  X(string, pWeaponName,     "",            Reset)            \
  X(int,    pWeaponDamage,   0,             Reset)            \
  X(int,    pWeaponValue,    0,             Reset)            \
  X(int,    pWeaponDura,     0,             Reset)            \
  X(int,    pWeaponDuraLive, 0,             Reset)

// The region being played, its faction slots and the faction being generated.
#define VH_REGION_RECORD(X)                                   \
  X(int,    Region,          0,             Reset)            \
  X(string, RegionName,      "",            Keep)             \
  X(string, RegionType,      "",            Keep)             \
  X(string, RegionSubtype,   "",            Keep)             \
  X(int,    RegionLevel,     0,             Keep)             \
  X(int,    RegionSize,      0,             Keep)             \
  X(int,    RegionExplored,  0,             Reset)            \
  X(int,    RegionFlee,      0,             Keep)             \
  X(string, RegionVisit,     "",            Reset)            \
  X(string, rlType,          "",            Keep)             \
  X(string, FactName1,       "",            Keep)             \
  X(string, FactName2,       "",            Keep)             \
  X(string, FactName3,       "",            Keep)             \
  X(int,    FactType1,       0,             Keep)             \
  X(int,    FactType2,       0,             Keep)             \
  X(int,    FactType3,       0,             Keep)             \
  X(int,    FactPop1,        0,             Keep)             \
  X(int,    FactPop2,        0,             Keep)             \
  X(int,    FactPop3,        0,             Keep)             \
  X(string, FactRank1,       "",            Keep)             \
  X(string, FactRank2,       "",            Keep)             \
  X(string, FactRank3,       "",            Keep)             \
  X(int,    Factions,        0,             Keep)             \
  X(string, FactA,           "",            Keep)             \
  X(string, FactB,           "",            Keep)             \
  X(int,    FactionType,     0,             Keep)             \
  X(string, FactionName,     "",            Keep)             \
  X(int,    FactionPop,      0,             Keep)             \
  X(string, FactionRank,     "",            Keep)

// Request flags: set by a caller just before the call that reads them.
#define VH_REQUEST_FLAGS(X)                                   \
  X(int,    ForceMonster,    0,             Keep)             \
  X(int,    NoMan,           0,             Keep)             \
  X(int,    MonsterNameOnly, 0,             Keep)             \
  X(int,    Op_Mutant,       0,             Keep)             \
  X(int,    Preset,          0,             Keep)             \
  X(int,    ForceDungeon,    0,             Keep)             \
  X(int,    ForceTown,       0,             Keep)             \
  X(int,    NoGuards,        0,             Keep)             \
  X(int,    GenerateAlien,   0,             Keep)

// Hidden modes (title codes) and the settings of the options menu.
#define VH_MODES_AND_SETTINGS(X)                              \
  X(int,    MORRIK,          0,             Reset)            \
  X(int,    Level1forever,   0,             Reset)            \
  X(int,    ForceEncounter,  0,             Reset)            \
  X(int,    AllColor,        0,             Keep)             \
  X(int,    AsciiGone,       0,             Keep)             \
  X(int,    SoundGone,       0,             Keep)

// Run statistics, printed in the grave record.
#define VH_RUN_STATISTICS(X)                                  \
  X(int,    AreaCount,       0,             Reset)            \
  X(int,    KillCount,       0,             Reset)            \
  X(int,    MuteCount,       0,             Reset)            \
  X(int,    RegionCount,     0,             Reset)            \
  X(int,    DungeonCount,    0,             Reset)            \
  X(int,    TownCount,       0,             Keep)             \
  X(string, SpecialKills,    "",            Reset)

// Parameters a caller sets for one call.
#define VH_PARAMETERS(X)                                      \
  X(int,    ColourReason,    0,             Keep)             \
  X(int,    ItemColour,      0,             Keep)             \
  X(int,    Soundtrack,      0,             Keep)             \
  X(int,    MinInput,        0,             Keep)             \
  X(int,    MaxInput,        0,             Keep)             \
  X(int,    Vial1,           0,             Keep)             \
  X(int,    Vial2,           0,             Keep)             \
  X(int,    Vial3,           0,             Keep)             \
  X(int,    Vial4,           0,             Keep)             \
  X(int,    Vial5,           0,             Keep)

// Scratch: any procedure may overwrite these.
#define VH_SCRATCH(X)                                         \
  X(int,    Randomiser,      0,             Keep)             \
  X(int,    Randomiser1,     0,             Keep)             \
  X(int,    Loop1,           0,             Keep)             \
  X(string, line,            "",            Keep)             \
  X(int,    x,               0,             Keep)             \
  X(int,    y,               0,             Keep)             \
  X(int,    i,               0,             Keep)             \
  X(int,    a,               0,             Keep)             \
  X(int,    choice,          0,             Keep)             \
  X(int,    grabLoop,        0,             Keep)             \
  X(int,    grabLoop2,       0,             Keep)             \
  X(string, Rand1,           "",            Keep)             \
  X(string, Rand2,           "",            Keep)             \
  X(string, Rand3,           "",            Keep)             \
  X(string, Rand4,           "",            Keep)             \
  X(string, Rand5,           "",            Keep)

// Joins the groups into the one list that the declaration and both resets expand. A new group must
// be added here, or its variables are neither declared nor reset. X is the name of a macro taking
// the four columns type, name, start and death, and it is handed on unchanged to each group. Each
// line but the last needs its closing backslash, since the macro ends at the first line without
// one. The rows carry no separators of their own, so the macro passed as X has to supply the
// semicolon.
#define VH_SHELL_STATE(X) \
  VH_PLAYER_RECORD(X)     \
  VH_PERKS(X)             \
  VH_MUTATIONS(X)         \
  VH_EQUIPPED_WEAPON(X)   \
  VH_REGION_RECORD(X)     \
  VH_REQUEST_FLAGS(X)     \
  VH_MODES_AND_SETTINGS(X) \
  VH_RUN_STATISTICS(X)    \
  VH_PARAMETERS(X)        \
  VH_SCRATCH(X)

// Each row becomes an inline variable with its start value, for instance inline int reqxp = 100;.
// Being inline, it may be defined in this header and is still one object shared by every source
// file that includes it. The scratch names are ordinary short words such as line and choice:
// inside namespace vh, a function that forgets to declare its own local of that name still
// compiles and changes the shared one. A local declaration hides the shared variable for its
// scope.
VH_SHELL_STATE(VH_STATE_DECLARE)

// The core's own pair of resets; player/game_reset.h runs every subsystem's.
void ResetShellStart();
// Puts back only the rows marked Reset, so it suits the step between two lives and not a full
// restart. PlayerName becomes empty and KillCount returns to 0, which means that anything
// reporting on the finished life has to read them before this call. SkillPoints, PerkPoints and
// the AllColor, AsciiGone and SoundGone settings carry over. Request flags, parameters and scratch
// variables are all Keep rows and stay as the last life left them. ResetShellStart is the one that
// assigns every row.
void ResetShellDeath();

}  // namespace vh
