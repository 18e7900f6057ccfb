#pragma once
// The calls that reach up: the few places where a lower folder runs a
// procedure that lives in a folder above it. Each goes through a hook, a
// procedure pointer that the start-up (InstallHooks in shell/startup.cpp)
// sets before the first life; every other call goes down the folder order.
//
//  hook              what it runs                      who calls it
//  OpenInventory     the inventory screen,             a fight's inventory choice
//                    inventory/ Inventory              (combat/battle.cpp)
//  RegionChoice      the region choice,                the status header while no region
//                    shell/ RegionChoice               is chosen (player/header.cpp, Menu)
//  CreatureNameOnly  a creature's name alone into      a town named after a creature
//                    Op_Name, combat/ CreatureNameOnly (names/town_names.cpp, Town_Name)
//
// A hook called before it is installed is a fault of the program, not of
// the player: the call puts the terminal back, writes "hook <name> was
// called before it was installed" to standard error and aborts. Going on
// would open nothing or take a name the last creature left; unwinding would
// run the game's own clean-ups (a pile put back, a file written) on top of
// that. The abort's status cannot be taken for one of the game's own exit
// codes (0, 1, 2).
namespace vh::hook {

struct Table {
  void (*open_inventory)() = nullptr;
  void (*region_choice)() = nullptr;
  void (*creature_name_only)() = nullptr;
};

// Sets every hook at once; a hook left out of the table is not installed.
void Install(const Table& table);

void OpenInventory();
void RegionChoice();
void CreatureNameOnly();

}  // namespace vh::hook
