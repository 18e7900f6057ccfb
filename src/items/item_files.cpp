#include "items/item_files.h"

#include "core/screens.h"
#include "core/state.h"
#include "inventory/state.h"
#include "items/state.h"
#include "platform/files.h"

namespace vh {

void SaveFailed() {
  Con() << "ERROR SAVING INVENTORY\n";
  KeyWait();
}

namespace {

RenameForTests g_rename_for_tests = nullptr;
AppendForTests g_append_for_tests = nullptr;

bool RenameOver(const std::string& from, const std::string& to) {
  if (g_rename_for_tests != nullptr) return g_rename_for_tests(from, to);
  return platform::RenameFile(from, to);
}

bool AppendTo(const std::string& file, const std::string& text) {
  if (g_append_for_tests != nullptr) return g_append_for_tests(file, text);
  return platform::AppendText(file, text);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& one : lines) text += one + "\n";
  return text;
}

// "temp.txt" written from empty and checked; removed again when the write
// failed, so no half copy is left to be renamed.
bool WriteScratch(const std::string& text) {
  if (platform::EmptyFile(kScratchFile) && AppendTo(kScratchFile, text)) return true;
  if (platform::FileExists(kScratchFile)) platform::RemoveFile(kScratchFile);
  return false;
}

// What stood at an append's destination before it: nothing, or something of
// this size (-1: of a size unknown, such as a folder).
struct BeforeAppend {
  bool nothing;
  long long size;
};

BeforeAppend LookBeforeAppend(const std::string& file) {
  return {platform::NothingAt(file), platform::FileSize(file)};
}

// Undoes an append: a destination the append made is removed again, one
// that stood there is cut back to its old size; what stood there with a size
// unknown is left alone, never removed.
void RollBackAppend(const std::string& file, const BeforeAppend& before) {
  if (before.nothing) {
    platform::RemoveFile(file);
  } else if (before.size >= 0) {
    platform::TruncateFile(file, before.size);
  }
}

// The rewrite without its message, for the callers that report it once.
bool Rewrite(const std::string& file, const std::vector<std::string>& lines) {
  if (!WriteScratch(Joined(lines))) return false;
  if (!RenameOver(kScratchFile, file)) {
    platform::RemoveFile(kScratchFile);
    return false;
  }
  return true;
}

}  // namespace

// One item line a line:
//   Rusted Shiv.2.6.4.30.
//   Tin of Grey Beans.1.4.12.1.
bool ReadItemFile(const std::string& file, std::vector<std::string>& lines) {
  std::vector<std::string> all;
  lines.clear();
  if (!platform::ReadRecordLines(file, all)) return false;
  for (std::string& one : all) {
    if (!one.empty()) lines.push_back(std::move(one));
  }
  return true;
}

bool RewriteItemFile(const std::string& file, const std::vector<std::string>& lines) {
  if (Rewrite(file, lines)) return true;
  SaveFailed();
  return false;
}

bool RemoveItemLine(const std::string& file, int k) {
  std::vector<std::string> lines;
  if (!ReadItemFile(file, lines)) {
    SaveFailed();
    return false;
  }
  if (k >= 1 && k <= static_cast<int>(lines.size())) lines.erase(lines.begin() + (k - 1));
  return RewriteItemFile(file, lines);
}

bool ReplaceItemLine(const std::string& file, int k, const std::string& new_line) {
  std::vector<std::string> lines;
  if (!ReadItemFile(file, lines)) {
    SaveFailed();
    return false;
  }
  if (k >= 1 && k <= static_cast<int>(lines.size())) lines[static_cast<size_t>(k - 1)] = new_line;
  return RewriteItemFile(file, lines);
}

bool AppendItemLine(const std::string& file, const std::string& item_line) {
  const BeforeAppend before = LookBeforeAppend(file);
  if (AppendTo(file, item_line + "\n")) return true;
  RollBackAppend(file, before);
  SaveFailed();
  return false;
}

bool MoveItemLine(const std::string& from, int k, const std::string& to, const std::string& moved_line) {
  std::vector<std::string> lines;
  if (!ReadItemFile(from, lines)) {
    SaveFailed();
    return false;
  }
  if (k < 1 || k > static_cast<int>(lines.size())) return false;
  lines.erase(lines.begin() + (k - 1));
  if (!WriteScratch(Joined(lines))) {
    SaveFailed();
    return false;
  }
  const BeforeAppend before = LookBeforeAppend(to);
  if (!AppendTo(to, moved_line + "\n")) {
    RollBackAppend(to, before);
    platform::RemoveFile(kScratchFile);
    SaveFailed();
    return false;
  }
  if (!RenameOver(kScratchFile, from)) {
    RollBackAppend(to, before);
    platform::RemoveFile(kScratchFile);
    SaveFailed();
    return false;
  }
  return true;
}

bool SwapInventoryLine(int k, const std::string& given_up) {
  std::vector<std::string> lines;
  if (!ReadItemFile(kInventoryFile, lines)) {
    SaveFailed();
    return false;
  }
  if (k < 1 || k > static_cast<int>(lines.size())) return false;
  lines.erase(lines.begin() + (k - 1));
  if (!given_up.empty()) lines.push_back(given_up);
  return RewriteItemFile(kInventoryFile, lines);
}

bool ClearInvItem() {
  y += 1;
  return RemoveItemLine(kInventoryFile, y);
}

bool ReplaceLoot(const std::vector<std::string>& item_lines) {
  if (Rewrite(kLootFile, item_lines)) {
    // Every new pile is listed, whatever the last merchant left in the flag.
    if (ShopClosed == 1) ShopClosed = 0;
    return true;
  }
  // The last pile goes, so that none is offered or sold as the new one
  // (removing a file needs no room on the disk).
  platform::RemoveFile(kLootFile);
  Con() << "ERROR WRITING LOOT\n";
  KeyWait();
  return false;
}

LootParking ParkLoot() {
  if (!platform::FileExists(kLootFile)) return LootParking::kNothing;
  if (RenameOver(kLootFile, kParkedLootFile)) return LootParking::kParked;
  SaveFailed();
  return LootParking::kFailed;
}

bool RestoreParkedLoot(LootParking parking) {
  switch (parking) {
    case LootParking::kParked:
      if (RenameOver(kParkedLootFile, kLootFile)) return true;
      SaveFailed();
      return false;
    case LootParking::kNothing:
      platform::RemoveFile(kLootFile);
      return true;
    case LootParking::kFailed:
      return true;
  }
  return true;
}

void FillItemRecord(const Item& item) {
  ItemName = item.name;
  ItemType = item.type;
  ItemCost = item.value;
  switch (item.type) {
    case kFoodItem:
      FoodName = item.name;
      FoodVal = item.value;
      FoodHp = item.hp;
      FoodRad = item.rad;
      break;
    case kWeaponItem:
      WeaponName = item.name;
      WeaponValue = item.value;
      WeaponDamage = item.damage;
      WeaponDura = item.durability;
      break;
    case kMiscItem:
      MiscName = item.name;
      MiscVal = item.value;
      MiscType = item.misc_type;
      MiscMag = item.magnitude;
      MiscExt = item.use;
      MiscDesc = item.description;
      break;
    case kArmorItem:
      Armor_Dura = item.durability;
      Armor_Mag = item.magnitude;
      Armor_Effect = item.effect;
      break;
    case kBookItem:
      BookName = item.name;
      BookVal = item.value;
      RawBookName = item.raw_name;
      BookEffect = item.effect;
      BookOwner = item.owner;
      break;
    case kPlantItem:
      PlantName = item.name;
      PlantVal = item.value;
      PlantEffect = item.effect;
      PlantMag = item.magnitude;
      break;
    case kVialItem:
      VialVal = item.value;
      VialType = item.colour;
      break;
    default:
      break;
  }
}

void SetItemFileRenameForTests(RenameForTests rename) { g_rename_for_tests = rename; }

void SetItemFileAppendForTests(AppendForTests append) { g_append_for_tests = append; }

std::string EquippedWeaponLine() {
  if (pWeaponName.empty()) return "";
  Item old;
  old.name = pWeaponName;
  old.type = kWeaponItem;
  old.value = pWeaponValue;
  old.damage = pWeaponDamage;
  old.durability = pWeaponDuraLive;
  return BuildItemLine(old);
}

}  // namespace vh
