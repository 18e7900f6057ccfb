// The misc item screen: the item's stats, the menu of its use code and the
// simple uses (plain items, weapon parts, repair, lockpick, durability and
// damage kits, dice and medkits), with the scrap, drop and convert actions
// that every misc item shares.
#include <algorithm>
#include <string>
#include <vector>

#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/item_screens.h"
#include "inventory/misc_uses.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "items/item_line.h"
#include "items/state.h"
#include "platform/numbers.h"

namespace vh {

namespace {

// Links a menu entry to its handler: MenuOf stores one in each option and Act turns it into a
// call. A new action needs both an option there and a case in Act, or choosing it does nothing.
enum class MiscAction {
  kScrap,
  kDrop,
  kConvertToWeapon,
  kRepair,
  kLockpick,
  kRollDie,
  kUseBong,
  kHeal,
  kDurabilityKit,
  kDamageKit,
  kOpenContainer,
  kFortuneBall,
  kWhistle,
  kLiftWeight,
  kMusicBox,
  kGuitar,
};

// One line of the item menu. Its number is not stored: it is the position in the vector plus one.
struct MiscOption {
  std::string text;   // after "n) "
  MiscAction action;
  bool broken = false;  // printed as "x) " (a broken bong), still option 1
};

// The options of a use code, numbered from 1 in this order. Scrapping is
// offered by the material class only where the use allows it.
std::vector<MiscOption> MenuOf(int use) {
  const std::string& name = WeaponName;
  // Material class 1 matters only for the use codes that pass this flag to scrap_if. The others
  // either allow scrapping for any material or don't offer it.
  const bool scrappable = MiscType == 1;
  // Must use the same halving as ScrapMiscItem, or the menu would promise another amount than is
  // paid. The division drops the remainder, so a value of 7 shows 3 scrap.
  const MiscOption scrap{"Scrap for (" + std::to_string(MiscVal / 2) + " scrap)", MiscAction::kScrap};
  // Built up front but added after the switch, which makes dropping the last option for each known
  // use code.
  const MiscOption drop{"Drop it", MiscAction::kDrop};
  std::vector<MiscOption> menu;
  auto scrap_if = [&](bool allowed) {
    if (allowed) menu.push_back(scrap);
  };
  switch (use) {
    case 0:
      scrap_if(scrappable);
      break;
    case 1:
      menu.push_back({"Convert to Weapon", MiscAction::kConvertToWeapon});
      scrap_if(scrappable);
      break;
    case 2:
      menu.push_back({"Repair Current Weapon", MiscAction::kRepair});
      scrap_if(true);
      break;
    case 3:
      menu.push_back({"Convert to lockpick", MiscAction::kLockpick});
      scrap_if(true);
      break;
    case 4:
      menu.push_back({"Roll The Die", MiscAction::kRollDie});
      break;
    case 5:
      // The magnitude is the durability left here. At 0 or below the entry changes its text but
      // keeps its action, so choosing 1 still reaches UseBong, which explains that the item is
      // broken.
      if (MiscMag >= 1) {
        menu.push_back({"Use the " + name + "(requires plants) (" + std::to_string(MiscMag) + " DURA)",
                        MiscAction::kUseBong});
      } else {
        menu.push_back({"The " + name + " is broken", MiscAction::kUseBong, true});
      }
      break;
    case 6:
      menu.push_back({"Heal using the " + name, MiscAction::kHeal});
      break;
    case 7:
      menu.push_back({"Upgrade Current Weapon Durability", MiscAction::kDurabilityKit});
      scrap_if(true);
      break;
    case 8:
      menu.push_back({"Upgrade Current Weapon Damage", MiscAction::kDamageKit});
      scrap_if(true);
      break;
    case 9:
      menu.push_back({"Open the " + name, MiscAction::kOpenContainer});
      break;
    case 10:
      menu.push_back({"Ask a Question and Rub the " + name, MiscAction::kFortuneBall});
      break;
    case 11:
      menu.push_back({"Blow the Whistle", MiscAction::kWhistle});
      scrap_if(scrappable);
      break;
    case 12:
      menu.push_back({"Lift Weight (" + std::to_string(P_Rep) + "/" + std::to_string(P_Rep_Max) + "kg)",
                      MiscAction::kLiftWeight});
      menu.push_back({"Convert to Weapon", MiscAction::kConvertToWeapon});
      scrap_if(true);
      break;
    case 13:
      menu.push_back({"Play the Music Box", MiscAction::kMusicBox});
      scrap_if(scrappable);
      break;
    case 14:
      menu.push_back({"Play the Guitar", MiscAction::kGuitar});
      break;
    default:
      // An unknown use code gets no options at all, not even the drop, and MiscItemScreen takes
      // the empty list as its sign to leave without a prompt.
      return menu;
  }
  menu.push_back(drop);
  return menu;
}

// The kits work on the equipped weapon; with none there is nothing to work
// on, so the kit is kept.
bool WeaponToWorkOn() {
  if (!pWeaponName.empty()) return true;
  Con() << "you have no weapon equipped to use the " << WeaponName << " on\n";
  KeyWait();
  return false;
}

void Repair() {
  // The order matters: the weapon check comes first because ClearInvItem uses up the kit, and the
  // short circuit skips the removal when no weapon is equipped. A failed removal leaves the weapon
  // as it was.
  if (!WeaponToWorkOn() || !ClearInvItem()) return;
  // Never below what it was, never above the maximum.
  const int repaired = std::min(platform::SaturatingAdd(pWeaponDuraLive, MiscMag), pWeaponDura);
  // A weapon already above its maximum keeps its durability: with 12 of 10 and a kit of 5 the
  // capped sum is 10, which is not greater than 12, so nothing is written.
  if (repaired > pWeaponDuraLive) pWeaponDuraLive = repaired;
}

void Lockpick() {
  if (!ClearInvItem()) return;
  Lockpicks = platform::SaturatingAdd(Lockpicks, MiscMag);
  if (MiscMag == 1) {
    Con() << "1 Lockpick Added\n";
  } else {
    Con() << MiscMag << " Lockpicks added\n";
  }
  KeyWait();
}

void RollDie() {
  if (MiscMag < 1) {
    // A die without faces has nothing to land on.
    Con() << "[you roll the " << WeaponName << " but it has no faces to land on]\n";
    KeyWait();
    return;
  }
  // RollR counts from 0, so the added 1 gives faces 1 to MiscMag: a magnitude of 6 rolls 1 to 6.
  // The die is not removed and can be rolled again.
  const int number = RollR(MiscMag) + 1;
  Con() << "[you roll the " << WeaponName << " and get a " << number << "]\n";
  KeyWait();
}

void Heal() {
  if (!ClearInvItem()) return;
  player_Hp = platform::SaturatingAdd(player_Hp, MiscMag);
  // Strictly greater, so landing exactly on the maximum still reports the number. At 15 of 20, a
  // magnitude of 5 prints "healed for 5 HP", while 8 overshoots to 23, is cut to 20 and prints the
  // full message.
  if (player_Hp > player_Hp_Max) {
    player_Hp = player_Hp_Max;
    Con() << "healed to full HP\n";
  } else {
    Con() << "healed for " << MiscMag << " HP\n";
  }
  KeyWait();
}

void DurabilityKit() {
  if (!WeaponToWorkOn() || !ClearInvItem()) return;
  // Live and maximum durability rise by the same amount, so wear already taken stays: 6 of 10 with
  // a kit of 5 becomes 11 of 15.
  pWeaponDuraLive = platform::SaturatingAdd(pWeaponDuraLive, MiscMag);
  pWeaponDura = platform::SaturatingAdd(pWeaponDura, MiscMag);
  Con() << "+ " << MiscMag << " Durability on your " << pWeaponName << "\n";
  KeyWait();
}

void DamageKit() {
  if (!WeaponToWorkOn() || !ClearInvItem()) return;
  pWeaponDamage = platform::SaturatingAdd(pWeaponDamage, MiscMag);
  Con() << "+ " << MiscMag << " Damage on your " << pWeaponName << "\n";
  KeyWait();
}

void Act(MiscAction action) {
  switch (action) {
    case MiscAction::kScrap: ScrapMiscItem(); break;
    case MiscAction::kDrop: DropMiscItem(); break;
    case MiscAction::kConvertToWeapon: ConvertToWeapon(); break;
    case MiscAction::kRepair: Repair(); break;
    case MiscAction::kLockpick: Lockpick(); break;
    case MiscAction::kRollDie: RollDie(); break;
    case MiscAction::kUseBong: UseBong(); break;
    case MiscAction::kHeal: Heal(); break;
    case MiscAction::kDurabilityKit: DurabilityKit(); break;
    case MiscAction::kDamageKit: DamageKit(); break;
    case MiscAction::kOpenContainer: OpenContainer(); break;
    case MiscAction::kFortuneBall: RubFortuneBall(); break;
    case MiscAction::kWhistle: BlowWhistle(); break;
    case MiscAction::kLiftWeight: LiftWeight(); break;
    case MiscAction::kMusicBox: PlayMusicBox(); break;
    case MiscAction::kGuitar: PlayGuitarItem(); break;
  }
}

}  // namespace

int ShownValue(int value) { return value < 0 ? 0 : value; }

// The parameter is a reference to an array of exactly seven rows, so a banner of another height
// does not compile.
void PrintBlockBanner(const char* const (&rows)[7]) {
  if (AsciiGone == 1) return;
  for (const char* row : rows) Con() << row << "\n";
  Separator();
}

void ScrapMiscItem() {
  // Scrap is paid only once the item is really gone, so a failed removal cannot pay out for an
  // item that is still carried. The sum relies on MiscVal outliving the removal.
  if (ClearInvItem()) Scrap = platform::SaturatingAdd(Scrap, MiscVal / 2);
}

void DropMiscItem() {
  // The word is matched anywhere in the name and with this exact capitalisation. On a match the
  // function returns before the removal, so the item stays.
  if (WeaponName.find("Undroppable") != std::string::npos) {
    Con() << "you try to drop the " << WeaponName << " but find yourself unable to do so\n";
    KeyWait();
    return;
  }
  ClearInvItem();
}

void ConvertToWeapon() {
  // Taken before the pWeapon fields are overwritten below; read later, the line would describe the
  // new weapon and the old one would be lost.
  const std::string given_up = EquippedWeaponLine();
  // The item goes and the weapon given up comes last in one rewrite.
  if (!SwapInventoryLine(y + 1, given_up)) return;
  y += 1;
  // The one magnitude fills three fields: an item of magnitude 12 becomes a weapon with 12 damage
  // and 12 of 12 durability.
  pWeaponDamage = MiscMag;
  pWeaponDura = MiscMag;
  pWeaponDuraLive = MiscMag;
  pWeaponName = WeaponName;
  pWeaponValue = MiscVal;
}

// Misc line: name.3.value.material class.magnitude.use code.description
void MiscItemScreen() {
  FillItemRecord(ReadItemLine(line));
  // Printed before the value is raised below, so a worthless item shows $0 even though scrapping
  // it pays 1.
  Con() << "   - Value " << "($" << ShownValue(MiscVal) << ")\n\n";
  Con() << MiscDesc << "\n";
  Separator();
  // Scrapping always yields something.
  if (MiscVal <= 1) MiscVal = 2;
  // Built after the value is raised, because MenuOf writes half of MiscVal into the scrap text.
  const std::vector<MiscOption> menu = MenuOf(MiscExt);
  if (menu.empty()) return;
  for (size_t k = 0; k < menu.size(); ++k) {
    // A broken entry shows an x but keeps its place in the count, so the drop after it is still
    // option 2.
    if (menu[k].broken) {
      Con() << "x) " << menu[k].text << "\n";
    } else {
      Con() << k + 1 << ") " << menu[k].text << "\n";
    }
  }
  Con() << "\n0) Back\n";
  // The upper limit follows the menu's length, so each accepted number above 0 has an entry; 0
  // leaves without acting.
  Randomiser = NumberPrompt(0, static_cast<int>(menu.size()));
  if (Randomiser >= 1) Act(menu[static_cast<size_t>(Randomiser - 1)].action);
}

}  // namespace vh
