#pragma once
// The item files "Inventory.txt" and "Loot.txt": every change goes through
// here. A change is one rewrite through "temp.txt", checked and renamed over
// the file; a failed write says "ERROR SAVING INVENTORY", waits for a key and
// leaves the files as they were. Readers take whole lines (a trailing carriage
// return stripped, empty lines skipped) and split them with ReadItemLine.
//
// An item is known by its 1-based line number at the moment it is chosen.
#include <string>
#include <vector>

#include "items/item_line.h"

namespace vh {

inline const char* const kInventoryFile = "Inventory.txt";
inline const char* const kLootFile = "Loot.txt";
inline const char* const kScratchFile = "temp.txt";
inline const char* const kParkedLootFile = "temp1.txt";

// "ERROR SAVING INVENTORY" and the key wait: what a failed write of an item
// file says.
void SaveFailed();

// Every item line of the file, in file order. False when it cannot be opened
// (then `lines` is empty).
bool ReadItemFile(const std::string& file, std::vector<std::string>& lines);

// The file written back with exactly these lines, each followed by a line
// break, through "temp.txt" and a rename over the file.
bool RewriteItemFile(const std::string& file, const std::vector<std::string>& lines);

// Line k (1-based) dropped; a k outside the file rewrites it unchanged.
bool RemoveItemLine(const std::string& file, int k);
// Line k replaced by `new_line`; a k outside the file rewrites it unchanged.
bool ReplaceItemLine(const std::string& file, int k, const std::string& new_line);
// One line and a line break added at the end.
bool AppendItemLine(const std::string& file, const std::string& item_line);

// Moves line k of `from` to the end of `to` as `moved_line` (the line rebuilt
// by the caller). Ordered so that no failure duplicates or loses the item: the
// new source is built in "temp.txt", the destination is appended to with its
// size remembered, "temp.txt" is renamed over the source, and the destination
// is cut back if that rename fails. False (after the message) when anything
// failed or k names no line; both files are then as they were.
bool MoveItemLine(const std::string& from, int k, const std::string& to, const std::string& moved_line);

// The equip: one rewrite of "Inventory.txt" that drops line k and, when
// `given_up` is not empty, appends it (the weapon taken off).
bool SwapInventoryLine(int k, const std::string& given_up);
// The equipped weapon as the line it goes back into the inventory as (its
// current durability becomes its durability); empty when none is equipped.
std::string EquippedWeaponLine();

// Removes the inventory line chosen on the inventory screen: `y` holds its
// 0-based index and is left holding its 1-based number.
bool ClearInvItem();

// Replaces the whole loot pile with these item lines (each followed by a line
// break); a stale ShopClosed 1 becomes 0. False (with "ERROR WRITING LOOT"
// and a key wait) when the file cannot be written: the last pile is then
// removed, so no pile stands in for the new one.
bool ReplaceLoot(const std::vector<std::string>& item_lines);

// A container's own pile is rolled into "Loot.txt" while the pile that lay
// there waits under "temp1.txt". Parking moves it there (nothing to park when
// there is no "Loot.txt"); kFailed, after the message, means the container
// must not be opened, or its roll would overwrite the waiting pile.
enum class LootParking { kNothing, kParked, kFailed };
LootParking ParkLoot();
// Puts the parked pile back over the container's, or, when nothing was
// parked, removes the container's pile so that none remains.
bool RestoreParkedLoot(LootParking parking);

// Fills the item record (ItemName, ItemType, ItemCost and the fields of the
// item's kind) from a read line.
void FillItemRecord(const Item& item);

// Tests replace the rename of the rewrites to make it fail (nullptr: the real
// one).
using RenameForTests = bool (*)(const std::string& from, const std::string& to);
void SetItemFileRenameForTests(RenameForTests rename);
// Tests replace the appends (to an item file, and the writing of "temp.txt"
// after it is emptied) to make them fail, perhaps part way (nullptr: the real
// one).
using AppendForTests = bool (*)(const std::string& file, const std::string& text);
void SetItemFileAppendForTests(AppendForTests append);

}  // namespace vh
