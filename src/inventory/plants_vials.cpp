// The plant screen with the 27 effects of eating, the engine that applies a
// plant's change (eaten or smoked), and the vial screen.
#include <algorithm>
#include <string>

#include "combat/state.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/item_screens.h"
#include "inventory/misc_uses.h"
#include "inventory/plant_effects.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "items/item_line.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "player/game_over.h"
#include "player/mutation.h"

namespace vh {

namespace {

using K = PlantChangeKind;

// Strength and agility divide and take modulos elsewhere, so a plant never
// takes them below 1; intelligence only stops being lowered below 1.
PlantChange Lower(int* stat, const char* label, int floor) { return {K::kLowerStat, 0, stat, label, floor}; }
// Holds the address of the stat, not its value, so the change lands on the player's current number
// whenever it is applied.
PlantChange Raise(int* stat, const char* label) { return {K::kRaiseStat, 0, stat, label}; }
PlantChange Cure(int* counter, const char* label) { return {K::kCure, 0, counter, label}; }

// Effect code -> change when eaten (index 0 unused).
const PlantChange& EatenTable(int effect) {
  // Built once, on the first call, and kept for the rest of the program, so returning a reference
  // to an entry is sound. The position is the effect code, so inserting or moving a row changes
  // what existing plants do.
  static const PlantChange kTable[28] = {
      {},                                       // 0
      {K::kHeal},                               // 1
      {K::kHurt},                               // 2
      {K::kXp, 5},                              // 3
      {K::kXp, 10},                             // 4
      Lower(&player_Str, "Str", 1),             // 5
      Raise(&player_Str, "Str"),                // 6
      Lower(&player_Agi, "Agi", 1),             // 7
      Raise(&player_Agi, "Agi"),                // 8
      Lower(&player_Int, "Int", 0),             // 9
      Raise(&player_Int, "Int"),                // 10
      Cure(&Skinrot, "Skinrot"),                // 11
      Cure(&BloodBoil, "blood boil"),           // 12
      Cure(&BloodParal, "blood paralysis"),     // 13
      Cure(&Skullrot, "Skullrot"),              // 14
      {K::kDeform},                             // 15
      Cure(&SearSkinrot, "SearSkinrot"),        // 16
      Cure(&Brainrot, "Brainrot"),              // 17
      {K::kMaxHpLoss},                          // 18
      {K::kMaxHpGain},                          // 19
      {K::kDrug, 4},                            // 20
      {K::kHeal},                               // 21
      {K::kHurt},                               // 22
      {K::kHeal},                               // 23
      {K::kHurt},                               // 24
      {K::kGiveRads},                           // 25
      {K::kRemoveRads},                         // 26
      {K::kClearRads},                          // 27
  };
  // Codes outside 1 to 27 fall back to entry 0, whose default kind is kNothing: 0, -3 and 40 all
  // report no effect.
  return kTable[(effect >= 1 && effect <= 27) ? effect : 0];
}

// The cause is stored before GameOver is called. GameOver must not return, since coming back out
// of a noreturn function is undefined and the callers go on as if only survivors get past this
// call.
[[noreturn]] void DiesOf(const std::string& cause) {
  Op_Name = cause;
  KeyWait();
  GameOver();
}

// The plant line as the screen shows it: value, then its own fields.
void PrintValue(int value) { Con() << "   - Value " << "($" << ShownValue(value) << ")\n"; }

}  // namespace

const PlantChange& EatenChange(int effect) { return EatenTable(effect); }

// Applies one change to the player's global state and prints its message. The amount is a local
// copy that some cases adjust, so the message can name the adjusted figure.
void ApplyPlantChange(const PlantChange& change, int amount, const std::string& opener,
                      const std::string& rads_opener, const std::string& cause) {
  std::ostream& out = Con();
  switch (change.kind) {
    case K::kNothing:
      out << opener << " has no effect\n";
      break;
    case K::kHeal:
      // The test protects health that is already above the maximum: at 25 of 20 the capped sum
      // would pull it down to 20, so it is left alone.
      if (player_Hp < player_Hp_Max) player_Hp = std::min(platform::SaturatingAdd(player_Hp, amount), player_Hp_Max);
      out << opener << " heals for " << amount << " Hp\n";
      break;
    case K::kHurt:
      // Widened before the minus sign, because negating the smallest int would overflow.
      player_Hp = platform::SaturatingAdd(player_Hp, -static_cast<long long>(amount));
      // No line end yet, so that the death text can continue the same line. DiesOf does not
      // return, which leaves the line end below to survivors.
      out << opener << " hurts you for " << amount << " Hp";
      if (player_Hp <= 0) {
        out << ", killing you\n";
        DiesOf(cause);
      }
      out << "\n";
      break;
    case K::kXp: {
      // Computed once so that the xp added and the xp shown agree: factor 10 with magnitude 3
      // gives 30 for both.
      const int gain = platform::SaturatingMul(change.factor, amount);
      xp = platform::SaturatingAdd(xp, gain);
      out << opener << " gives you " << gain << " xp\n";
      break;
    }
    case K::kRaiseStat:
      if (amount > 4) amount = 1;
      PlantMag = amount;
      *change.target = platform::SaturatingAdd(*change.target, amount);
      out << opener << " increases your " << change.label << " by " << amount << "\n";
      break;
    case K::kLowerStat:
      if (amount > 4) amount = 1;
      PlantMag = amount;
      // Two cases leave the stat alone: it is already below 1, or it sits at a floor of 1 or more.
      // A floor of 0 turns off the second test and the clamp below, so intelligence 2 lowered by 4
      // becomes -2, and the next such plant has no effect.
      if (*change.target < 1 || (change.floor >= 1 && *change.target <= change.floor)) {
        out << opener << " has no effect\n";
        break;
      }
      {
        // Kept so the real loss can be worked out after the clamp. Strength 3 lowered by 4 would
        // be -1, is set to the floor of 1, and the message then says 2.
        const int before = *change.target;
        *change.target = platform::SaturatingAdd(before, -static_cast<long long>(amount));
        // Stopped at the floor, the message names what was really lost.
        if (change.floor >= 1 && *change.target < change.floor) {
          *change.target = change.floor;
          amount = before - change.floor;
        }
      }
      out << opener << " weakens you for " << amount << " " << change.label << "\n";
      break;
    case K::kCure:
      // A counter of 0 or less means the condition is absent, so the plant reports no effect and
      // the counter is not touched.
      if (*change.target >= 1) {
        *change.target = 0;
        out << opener << " cures your " << change.label << "\n";
      } else {
        out << opener << " has no effect\n";
      }
      break;
    case K::kDeform:
      Mutations = platform::SaturatingAdd(Mutations, 3);
      out << opener << " causes a slight deformity in your skin\n";
      break;
    case K::kMaxHpLoss:
      // Current and maximum health fall together, so 10 of 30 with an amount of 4 becomes 6 of 26.
      // Death is decided by current health alone.
      player_Hp = platform::SaturatingAdd(player_Hp, -static_cast<long long>(amount));
      player_Hp_Max = platform::SaturatingAdd(player_Hp_Max, -static_cast<long long>(amount));
      out << opener << " causes " << amount << " damage to your Max Hp";
      if (player_Hp <= 0) {
        out << ", killing you\n";
        DiesOf(cause);
      }
      out << "\n";
      break;
    case K::kMaxHpGain:
      // Only the ceiling moves; current health stays where it was until something heals it.
      player_Hp_Max = platform::SaturatingAdd(player_Hp_Max, amount);
      out << opener << " Increases your Max Hp for " << amount << "\n";
      break;
    case K::kDrug:
      Drugged = 1;
      // Turns add up with those still running instead of replacing them: factor 4 with magnitude 3
      // adds 12.
      DruggedCount = platform::SaturatingAdd(DruggedCount, platform::SaturatingMul(change.factor, amount));
      out << opener << " makes you feel funny\n";
      break;
    case K::kGiveRads:
      out << rads_opener << " gives you " << amount << " rads\n";
      KeyWait();
      Rads = platform::SaturatingAdd(Rads, amount);
      // RadCheck takes no arguments, so Rads has to hold the new total before the call. The other
      // radiation cases keep the same order.
      RadCheck();
      break;
    case K::kRemoveRads:
      // Strictly less, so an amount equal to the total goes to the other branch and is reported as
      // removing everything. The test also keeps Rads from going negative: 30 less 10 leaves 20,
      // while 10 less 15 leaves 0.
      if (amount < Rads) {
        Rads -= amount;
        out << rads_opener << " removes " << amount << " rads\n";
      } else {
        Rads = 0;
        out << rads_opener << " removes all your rads\n";
      }
      RadCheck();
      break;
    case K::kClearRads:
      Rads = 0;
      out << rads_opener << " removes all your rads\n";
      RadCheck();
      break;
  }
}

// Plant line: name.6.value.effect.magnitude.
void PlantItemScreen() {
  // Fills the shared item record from the selected line; the value shown and the effect and
  // magnitude used below all come from it.
  FillItemRecord(ReadItemLine(line));
  PrintValue(PlantVal);
  Separator();
  Con() << "1) Eat it\n2) Drop it\n\n0) Back\n";
  Randomiser = NumberPrompt(0, 2);
  if (Randomiser == 1) {
    // Used up first: a plant whose removal failed is not eaten (a deadly one
    // ends the life, and the next life replaces the inventory anyway).
    if (!ClearInvItem()) return;
    const std::string name = WeaponName;
    // The cause of death is the bare name, while the message openers put "The" in front of it.
    ApplyPlantChange(EatenChange(PlantEffect), PlantMag, "The " + name, "The " + name, name);
    // Reached only by survivors; a deadly plant has its own key wait in DiesOf.
    KeyWait();
  } else if (Randomiser == 2) {
    ClearInvItem();
  }
}

// Vial line: name.7.value.colour.
void VialItemScreen() {
  FillItemRecord(ReadItemLine(line));
  PrintValue(VialVal);
  Separator();
  Con() << "1) Drink it\n2) Drop it\n\n0) Back\n";
  Randomiser = NumberPrompt(0, 2);
  if (Randomiser == 1) {
    // The vial is used up before it works, so a failed removal means no mutation and the vial
    // can't be drunk for free.
    if (!ClearInvItem()) return;
    // Has to be set before MutateMenu, which takes no arguments and so cannot be handed the vial's
    // type directly.
    Vial = VialType;
    MutateMenu();
  } else if (Randomiser == 2) {
    ClearInvItem();
  }
}

}  // namespace vh
