// The item screens of food (eaten), weapons (equipped, scrapped, renamed,
// merged, dropped) and armor (dropped).
#include <string>

#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/item_screens.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "items/item_line.h"
#include "items/state.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "player/mutation.h"

namespace vh {

namespace {

bool IsControl(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u < 32 || u == 127;
}

// A typed weapon name that would break its item line: a "." splits the
// fields, a line break or control character splits or garbles the file.
bool NameBreaksLine(const std::string& name) {
  for (char c : name) {
    if (c == '.' || IsControl(c)) return true;
  }
  return false;
}

// The chosen line with its name field replaced; the rest stays as written.
std::string RenamedLine(const std::string& text, const std::string& name) {
  const size_t dot = text.find('.');
  if (dot == std::string::npos) {
    Item item = ReadItemLine(text);
    item.name = name;
    return BuildItemLine(item);
  }
  return CleanField(name) + text.substr(dot);
}

void RenameWeapon() {
  Con() << "- Enter your new name for the " << WeaponName << "\n";
  // The number entry left its line pending; the name is the next whole line.
  platform::DiscardLine();
  const std::string name = ReadWholeLine();
  if (name.empty()) {
    Con() << "Error you cannot name a weapon nothing, well you can name a weapon 'nothing' but you can't name it '' so "
             "please enter at least one character\n";
    KeyWait();
    return;
  }
  if (NameBreaksLine(name)) {
    Con() << "Error a weapon's name cannot hold a '.' or a control character, the name was left as it was\n";
    KeyWait();
    return;
  }
  ReplaceItemLine(kInventoryFile, y + 1, RenamedLine(line, name));
}

void Equip() {
  const std::string given_up = EquippedWeaponLine();
  // The chosen line goes and the old weapon comes last in one rewrite, so the
  // chosen line's number is still y + 1.
  if (!SwapInventoryLine(y + 1, given_up)) return;
  y += 1;
  pWeaponDamage = WeaponDamage;
  pWeaponDura = WeaponDura;
  pWeaponDuraLive = WeaponDura;
  pWeaponName = WeaponName;
  pWeaponValue = WeaponValue;
}

// A third, a half or all of a number, by a roll of 3 (or of 4 for the
// durability, whose 3 is handled by the caller).
int PartOf(int whole, int roll) {
  switch (roll) {
    case 0: return whole / 3;
    case 1: return whole / 2;
    default: return whole;
  }
}

const char* PartPhrase(int roll) {
  switch (roll) {
    case 0: return "adding a third of the ";
    case 1: return "adding half of the ";
    default: return "adding all of the ";
  }
}

void Merge() {
  // The merged weapon is used up whatever the outcome.
  if (!ClearInvItem()) return;
  RollR(platform::SaturatingAdd(Scrappy, 2));
  if (Randomiser == 0) {
    Con() << "You fail to merge the weapons, breaking your own in the process\n";
    pWeaponName.clear();
    pWeaponDamage = 0;
    pWeaponValue = 0;
    pWeaponDura = 0;
    pWeaponDuraLive = 0;
    KeyWait();
    return;
  }
  Con() << "You successfully merge the two weapons ";
  if (WeaponDamage > 2) {
    RollR(3);
    pWeaponDamage = platform::SaturatingAdd(pWeaponDamage, PartOf(WeaponDamage, Randomiser));
    Con() << PartPhrase(Randomiser) << WeaponName << "'s damage and ";
  }
  if (WeaponValue > 2) {
    RollR(3);
    pWeaponValue = platform::SaturatingAdd(pWeaponValue, PartOf(WeaponValue, Randomiser));
    Con() << PartPhrase(Randomiser) << WeaponName << "'s value and ";
  }
  if (WeaponDura > 2) {
    RollR(4);
    if (Randomiser < 3) {
      pWeaponDura = platform::SaturatingAdd(pWeaponDura, PartOf(WeaponDura, Randomiser));
      Con() << PartPhrase(Randomiser) << WeaponName << "'s dura\n";
    } else if (pWeaponDura < 2) {
      pWeaponDura = 0;
      Con() << "costing all of the " << pWeaponName << "'s durability and rendering it useless\n";
    } else {
      pWeaponDura /= 2;
      Con() << "costing half of the " << pWeaponName << "'s durability\n";
    }
  }
  KeyWait();
}

}  // namespace

// Food line: name.1.value.health.radiation.
void FoodItemScreen() {
  FillItemRecord(ReadItemLine(line));
  Con() << "   - Value " << "($" << FoodVal << ")\n";
  Con() << "   - HP    " << "(" << FoodHp << ")\n";
  Con() << "   - Rad   " << "(" << FoodRad << ")\n\n";
  Separator();
  Con() << "1) Eat it\n2) Drop it\n\n0) Back\n";
  Randomiser = NumberPrompt(0, 2);
  if (Randomiser == 1) {
    if (!ClearInvItem()) return;
    if (player_Hp < player_Hp_Max) {
      player_Hp = platform::SaturatingAdd(player_Hp, FoodHp);
      if (player_Hp > player_Hp_Max) player_Hp = player_Hp_Max;
    }
    Rads = platform::SaturatingAdd(Rads, FoodRad);
    RadCheck();
  } else if (Randomiser == 2) {
    ClearInvItem();
  }
}

// Weapon line: name.2.value.damage.durability.
void WeaponItemScreen() {
  FillItemRecord(ReadItemLine(line));
  const bool equipped = !pWeaponName.empty();
  if (equipped) {
    SetColour(kRoleWeapon);
    Con() << " - Current Weapon : " << pWeaponName << " | " << pWeaponDamage << " DMG | " << pWeaponDuraLive << "/"
          << pWeaponDura << " DURA\n";
    SetColour(kRoleNormal);
    Separator();
  }
  Con() << "   - Value " << "($" << WeaponValue << ")\n";
  Con() << "   - DMG   " << "(" << WeaponDamage << ")\n";
  Con() << "   - DURA  " << "(" << WeaponDura << ")\n\n";
  Separator();
  const bool merge = Scrappy >= 1 && equipped;
  Con() << "1) Equip it\n";
  Con() << "2) Scrap it (" << WeaponValue / 2 << " scrap)\n";
  Con() << "3) Rename the Weapon\n";
  if (merge) {
    SetColour(kRoleHighlight);
    Con() << "4) [Scrap Master] Merge Weapon with " << pWeaponName << "\n";
    SetColour(kRoleNormal);
    Con() << "5) Drop it\n";
  } else {
    Con() << "4) Drop it\n";
  }
  Con() << "\n0) Back\n";
  const int highest = merge ? 5 : 4;
  Randomiser = NumberPrompt(0, highest);
  switch (Randomiser) {
    case 1:
      Equip();
      break;
    case 2:
      if (ClearInvItem()) Scrap = platform::SaturatingAdd(Scrap, WeaponValue / 2);
      break;
    case 3:
      RenameWeapon();
      break;
    case 4:
      if (merge) {
        Merge();
      } else {
        ClearInvItem();
      }
      break;
    case 5:
      ClearInvItem();
      break;
    default:
      break;
  }
}

// Armor line: name.4.value.durability.magnitude.effect. The game keeps no
// worn armor, so equipping changes nothing.
void ArmorItemScreen() {
  FillItemRecord(ReadItemLine(line));
  Con() << "1) Equip it\n2) Drop it\n\n0) Back\n";
  Randomiser = NumberPrompt(0, 2);
  if (Randomiser == 2) ClearInvItem();
}

}  // namespace vh
