/*
 * Gives the screens one layer over the platform console for colour, prompts, waits and small
 * pieces of text. A colour request travels from SetColour through ColourReason to Colours, which
 * lets AllColor and then Drugged override the role before RoleAttribute is asked. RoleAttribute
 * reads the live game state, so the values a role depends on must be set before the colour is.
 * Random colours and LineChoice both write the shared Randomiser, so a roll still needed
 * afterwards has to be copied first.
 */
#include "core/screens.h"

#include <cctype>
#include <climits>
#include <string_view>

#include "core/banner.h"
#include "core/roll.h"
#include "core/state.h"
#include "platform/console.h"
#include "platform/input.h"

namespace vh {

std::ostream& Con() { return platform::Out(); }

namespace {

// Attribute for a role, or 0 when the role leaves the colour as it is.
int RoleAttribute(int role) {
  switch (role) {
    case kRoleWeapon:
      // The tests run from the highest bound down and the first match wins, so a new tier must go
      // in by size. Damage 1000 gives 5, 999 gives 10, and 9 or less gives 0, which keeps the
      // current colour.
      if (pWeaponDamage > 24999) return 15;
      if (pWeaponDamage > 9999) return 11;
      if (pWeaponDamage > 4999) return 3;
      if (pWeaponDamage > 2499) return 13;
      if (pWeaponDamage > 999) return 5;
      if (pWeaponDamage > 499) return 10;
      if (pWeaponDamage > 249) return 2;
      if (pWeaponDamage > 9) return 8;
      return 0;
    case kRoleHighlight:
      return 11;
    case kRoleHealth:
      // With a maximum of 100, exactly 100 gives 10, 50 to 99 gives 2, 26 to 49 falls through to
      // 4, and 25 or less gives 12. The halves and quarters are integer divisions, so they round
      // down.
      if (player_Hp == player_Hp_Max) return 10;
      if (player_Hp >= player_Hp_Max / 2) return 2;
      if (player_Hp <= player_Hp_Max / 4) return 12;
      return 4;
    case kRoleBanner:
      return 8;
    case kRoleNormal:
      return 7;
    case kRoleDanger:
      switch (RegionLevel) {
        case 1: case 2: return 10;
        case 3: return 2;
        case 4: return 14;
        case 5: return 6;
        case 6: case 7: return 12;
        case 8: return 4;
        case 9: case 10: return 15;
        default: return 0;
      }
    case kRoleBright:
      return 15;
    case kRoleLightRed:
      return 12;
    case kRoleYellow:
      return 14;
    case kRoleRandom:
      // The roll is 0 to 14, so adding 1 gives 1 to 15 and never the 0 that means no change.
      RollR(15);
      return Randomiser + 1;
    case kRoleRarity: {
      static const int kRarity[9] = {7, 8, 2, 10, 5, 13, 3, 11, 15};
      // ItemColour is the index and must be set before this role is used: 0 gives 7, 4 gives 5 and
      // 8 gives 15. Anything outside 0 to 8 keeps the current colour instead of reading past the
      // table.
      if (ItemColour < 0 || ItemColour > 8) return 0;
      return kRarity[ItemColour];
    }
    case kRoleRadiation:
      if (Rads > 999) return 15;
      if (Rads > 499) return 12;
      if (Rads > 249) return 4;
      if (Rads > 99) return 6;
      if (Rads > 49) return 8;
      return 7;
    default:
      return 0;
  }
}

// The leading integer of a typed line; false when there is none or it does
// not fit an int (a failed read, as for a number prompt).
bool ParseTypedInt(std::string_view text, int& value) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
  long long magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    // Stopping as soon as the limit is passed keeps a long run of digits from overflowing the long
    // long. The limit is one above INT_MAX so that -2147483648 can still be read; the check after
    // the loop then refuses 2147483648 without the minus.
    if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
  }
  long long v = negative ? -magnitude : magnitude;
  if (v > INT_MAX || v < INT_MIN) return false;
  value = static_cast<int>(v);
  return true;
}

}  // namespace

void Colours() {
  // AllColor outranks everything else. A value other than 0 that lies outside 1 to 15 leaves the
  // console colour alone, but it still skips the Drugged and role colours.
  if (AllColor != 0) {
    if (AllColor >= 1 && AllColor <= 15) platform::SetTextAttribute(AllColor);
    return;
  }
  // While Drugged is set, each colour change takes a fresh roll and overwrites Randomiser,
  // whatever role was asked for.
  if (Drugged != 0) {
    RollR(15);
    platform::SetTextAttribute(Randomiser + 1);
    return;
  }
  int attribute = RoleAttribute(ColourReason);
  if (attribute != 0) platform::SetTextAttribute(attribute);
}

// The role stays in ColourReason afterwards, so a later plain call to Colours works it out again
// from the state of that moment.
void SetColour(int role) {
  ColourReason = role;
  Colours();
}

void Title() {
  SetColour(kRoleBanner);
  if (AsciiGone != 1) {
    for (const std::string& row : TitleBanner()) Con() << row << "\n";
  }
  // Runs even when the banner is hidden, so text printed after the title starts from the normal
  // role.
  SetColour(kRoleNormal);
}

std::string BetweenError(int low, int high) {
  return "[ERROR: PLEASE ENTER BETWEEN " + std::to_string(low) + " AND " + std::to_string(high) + "]";
}

// The range includes both ends, and low must not be above high, because no number could then end
// the loop. Nothing is printed before the first read, so the caller shows the question itself.
int NumberPrompt(int low, int high, const std::string& error_line) {
  int value = 0;
  // The range is tested only after a successful read, so value is not judged when no number was
  // read.
  while (!platform::ReadInt(value) || value < low || value > high) {
    Con() << error_line << "\n";
    platform::ClearInputError();
    platform::DiscardLine();
  }
  return value;
}

int NumberPrompt(int low, int high) { return NumberPrompt(low, high, BetweenError(low, high)); }

// A whole line is taken from the input even when it holds no number. In that case Randomiser keeps
// its earlier value, so the caller must test the result before using it.
bool LineChoice() {
  std::string typed = platform::ReadLine();
  int value = 0;
  if (!ParseTypedInt(typed, value)) return false;
  Randomiser = value;
  return true;
}

std::string ReadWholeLine() { return platform::ReadLine(); }

void EnterWait() { platform::ReadChar(); }

void KeyWait() { platform::KeyWait(); }

void Cls() { platform::ClearScreen(); }

// A negative n is turned into 0, since converted to a string length it would become a huge size
// and make the constructor throw.
std::string Dashes(int n) { return std::string(n > 0 ? n : 0, '-'); }

void Separator() { Con() << Dashes(78) << "\n"; }

void Note(const std::string& text) { Con() << "[" << text << "]\n"; }

}  // namespace vh
