// Finds along the way: things lying in the open in any region. Every one of
// them uses its area on every path.
#include <string>

#include "combat/battle.h"
#include "combat/creature_table.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "dungeons/locks.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

namespace {

// Where a coin lies, by region type.
std::string CoinPlace() {
  // Each phrase begins with its own blank and is put straight after the word "coin" or "coins", so
  // a Desert pile reads "you find a pile of rusty old coins in the sand". Region types not listed
  // add nothing and the sentence simply ends there.
  if (IsType("City-Ruins")) return " on the road";
  if (IsType("Desert")) return " in the sand";
  if (IsType("Mountains")) return " among some small rocks";
  if (IsType("Craters")) return " among the crater rock";
  return "";
}

// What spoiled the lone coin, by region type.
std::string SpoiledCoin() {
  // These endings follow "you find a single rusty old coin" directly, hence the leading blank. The
  // Desert and Craters ones also name the place, because the caller does not add CoinPlace to this
  // text.
  if (IsType("City-Ruins")) return " but it has been nailed to the ground by some cruel trickster";
  if (IsType("Desert")) return " in the sand but it has melted in the sun";
  if (IsType("Mountains")) return " but it has been hammered into a thick rock by some cruel trickster";
  if (IsType("Craters")) {
    return " on a chunk of crater rock, but it has partially melted into a small pocket of radioactive liquid";
  }
  return "";
}

// The mousetrap under a coin or a pile: one take in 9, and only in a Trap
// region.
bool CoinMousetrap() { return RollR(9) == 0 && IsSubtype("Trap"); }

// The version for Hellzones and region level 9: picking the coin up costs 5 health and pays
// nothing, so moving on is the better answer.
void BoilingCoin() {
  if (ChoicePrompt({"you notice an old coin on the ground, it has a bubble on it", ""},
                   {{"1) Pick it up"}, {"2) Move on"}}) != 1) {
    return;
  }
  Frame();
  LoseHp(5);
  // Death is tested before the survivor's text is printed. With 5 health the loss leaves 0 and is
  // fatal, with 6 the player goes on with 1. The lines after this block are for a survivor and
  // count on DieOf not coming back.
  if (player_Hp < 1) {
    Con() << "The coin is boiling and you scold your skin on it, the wound kills you\n";
    KeyWait();
    DieOf("a scoldingly hot coin");
  }
  Con() << "The coin is boiling and you scold your skin on it\n";
  Con() << "[-5hp]\n";
  KeyWait();
}

// Shared ending for a pile and a lone coin: the caller passes subject and verb, as in "The coin
// pile is" or "The coin was", and " a trap" follows. Call it only once health is below 1, since it
// goes straight to DieOf and the callers print the survivor's text right after it.
void MousetrapDeath(const char* opening) {
  Con() << opening << " a trap, it was inside a small hidden mousetrap like device, you cut your hand and soon sharp "
        << "pains shoot through your body, you die\n";
  KeyWait();
  DieOf("a mousetrap coin");
}

// A sprung mousetrap replaces the rolled amount with a fixed $2 and gives no experience, while an
// untrapped pile pays 2 to 10 coins and experience equal to Int.
void CoinPile() {
  if (ChoicePrompt({"you find a pile of rusty old coins" + CoinPlace(), ""},
                   {{"1) Pick them up"}, {"2) Move on"}}) != 1) {
    return;
  }
  Frame();
  // The trap is rolled only after the player has agreed to take the pile, so moving on costs no
  // health.
  if (CoinMousetrap()) {
    LoseHp(5);
    if (player_Hp < 1) MousetrapDeath("The coin pile is");
    Con() << "The coin pile is a trap, it was inside a small hidden mousetrap like device, you cut yourself but still "
             "get the coins\n";
    Con() << "[- 5HP]\n" << "[+ $2]\n";
    KeyWait();
    AddMoney(2.0f);
    return;
  }
  // RollR(9) gives 0 to 8, so a roll of 3 makes 5 coins worth $5. The amount is kept in a local so
  // that both lines of text and the money agree.
  const int coins = RollR(9) + 2;
  Con() << "you take the " << coins << " coins\n";
  Con() << "[+ $" << coins << "]\n";
  AddMoney(static_cast<float>(coins));
  XpNote(player_Int);
  KeyWait();
}

// Works like CoinPile, but the coin is worth $1 whether or not it is trapped. The mousetrap
// therefore only costs 5 health and the experience.
void SingleCoin() {
  if (ChoicePrompt({"you find a single rusty old coin" + CoinPlace(), ""}, {{"1) Pick it up"}, {"2) Move on"}}) !=
      1) {
    return;
  }
  Frame();
  if (CoinMousetrap()) {
    LoseHp(5);
    if (player_Hp < 1) MousetrapDeath("The coin was");
    Con() << "The coin was a trap, it was inside a small hidden mousetrap like device, you cut yourself but still get "
             "the coins\n";
    Con() << "[- 5HP]\n" << "[+ $1]\n";
    AddMoney(1.0f);
    KeyWait();
    return;
  }
  Con() << "you take the coin and move on\n";
  Con() << "[+ $1]\n";
  AddMoney(1.0f);
  XpNote(player_Int);
  KeyWait();
}

// Unlike the other coins this one opens without a prompt: the description is printed first, and a
// choice follows only if the player can do something about it.
void SpoiledSingleCoin() {
  Con() << "you find a single rusty old coin" << SpoiledCoin() << "\n";
  // With 49 Int, or outside the Mountains, the find ends here as text alone. Past this line the
  // perk is certain, which is why PerkOption is given a plain true.
  if (!IsType("Mountains") || player_Int < 50) return;
  PrintOptions(PerkOption(true, "1) Crack the rock and get the coin [50 Intelligence]"));
  Con() << "0) Move on\n";
  // The answer goes into the shared Randomiser and overwrites the last roll kept there. That does
  // no harm here, as OldCoins has already picked its case.
  Randomiser = NumberPrompt(0, 1, "[ERROR: PLEASE ENTER EITHER 0 OR 1]");
  if (Randomiser != 1) return;
  Frame();
  Con() << "you crack the rock with a sharper rock and claim your spoils\n";
  Con() << "[+$1]\n";
  AddMoney(1.0f);
  // Integer division: the required 50 Int gives 10 experience, and 59 gives 11.
  XpNote(player_Int / 5);
  KeyWait();
}

// Bullet shells that explode in the hand.
void ExplodingShells() {
  // Used by LiveBullets in a Hellzone and by BulletFind in a Trap region. Current and maximum
  // health are both lowered before the death check. The survivor's text has no key wait of its
  // own, since both callers go on to EndArea.
  Frame();
  LoseHp(15);
  LoseMaxHp(5);
  if (player_Hp < 1) {
    Con() << "you go to pick up the bullet shells but they explode upon touch killing you instantly\n";
    KeyWait();
    DieOf("exploding bullet trap");
  }
  Con() << "you go to pick up the bullet shells but they explode upon touch burning you\n";
  Con() << "[-15 hp]\n" << "[-5 max hp]\n";
}

// AmmoMagnet decides the find. At 0 it is one bullet, free of traps even in a Trap region;
// otherwise it is several shells, which may explode there.
void BulletFind() {
  if (AmmoMagnet == 0) {
    if (ChoicePrompt({"You find a single, live bullet shell on the ground"}, {{"1) Pick it up"}, {"2) Move on"}}) !=
        1) {
      return;
    }
    Frame();
    Con() << "you pick up the bullet and move on\n";
    Con() << "[+1 Ammo]\n";
    // Below 5 Int the division would give 0, so the experience is held at 1 or more; 12 Int gives
    // 2.
    XpNote(player_Int < 5 ? 1 : player_Int / 5);
    AddTo(Ammo, 1);
    KeyWait();
    return;
  }
  if (ChoicePrompt({"You see a few live bullet shells on the ground"}, {{"1) Pick them up"}, {"2) Move on"}}) != 1) {
    return;
  }
  // One chance in two, and only in a Trap region. The subtype is tested first, so elsewhere no
  // roll is spent.
  if (IsSubtype("Trap") && RollR(2) != 0) {
    ExplodingShells();
    return;
  }
  Frame();
  // The 2LL makes the product a long long, so doubling a large AmmoMagnet does not overflow an
  // int. A magnet of 3 gives 6 shells.
  const long long shells = 2LL * AmmoMagnet;
  Con() << "you gather the shells and move on\n";
  Con() << "[+" << shells << " Ammo]\n";
  XpNote(shells + player_Int);
  AddTo(Ammo, shells);
}

// The traps of the finds, and the openings their texts share.
const std::string kWeaponPileBang =
    "As you go to inspect the weapons you hear a click sound and before you know it there is a huge bang, the "
    "weapon pile explodes into pieces, ";
// This opening and the one above must stay ahead of the traps that join them to their own texts:
// strings at file scope are built in the order they are defined, and the traps would otherwise
// read them before they exist.
const std::string kLockpickClick =
    "you approach the stash of lockpicks and hear a click sound and before you know it the pouch explodes";

//  trap                        H   M   cause                         death
const Trap kTrapWeaponPile    {{30, 12, "Exploding Weapon Pile Trap", TrapDeath::kCause},
                               {kWeaponPileBang + "you are hurt but will survive",
                                kWeaponPileBang + "you are killed instantly",
                                kWeaponPileBang + "you escape with only minor wounds",
                                kWeaponPileBang + "you are killed instantly",
                                kWeaponPileBang + "you manage to completely avoid any injury",
                                ""}};
// The texts are told apart by position alone: badly hurt, killed by the heavy hit, lightly hurt,
// killed by the light hit, unharmed. Swapping two of them would tell a survivor that he died.
const Trap kTrapLockpickStash {{30, 12, "Lockpick Mine Trap",         TrapDeath::kCause},
                               {kLockpickClick + ", you survive with several injuries",
                                kLockpickClick + " killing you instantly",
                                kLockpickClick + ", you survive with minor wounds",
                                kLockpickClick + " killing you instantly",
                                kLockpickClick + ", you manage to escape unharmed",
                                ""}};
// These texts start in mid-sentence because LockedCrate has already printed "Inside the crate you
// find" and a blank.
const Trap kTrapLockedCrate   {{30, 12, "Chest Mine Trap",            TrapDeath::kCause},
                               {"a live mine, which explodes causing you damage",
                                "a live mine, which explodes in your face and kills you instantly",
                                "a live mine, which explodes, you make it away with minor injuries",
                                "a live mine, which explodes in your face and kills you instantly",
                                "a live mine, which explodes however you manage to make it away with minor injuries",
                                ""}};

// The rarer Hellzone find: the lockpicks can only be had by beating a strengthened raider.
// Declining and fleeing both return early, and LockpickStash still ends the area.
void GuardedPedestal() {
  if (ChoicePrompt({"you pass a strange little set up, a pouch of lockpicks on a little dirty pedestal with a wooden "
                    "sign next to it that says 'TAKE THE LOCKPICKS AND UNLEASH THE BEAST' in red paint"},
                   {{"1) Take the lockpicks"}, {"2) Move on"}}) != 1) {
    Con() << "You move on and leave the strange lockpick pedestal to some other fool\n";
    return;
  }
  // The ordinary raider has to be made first, because the lines below multiply its strength and
  // health and replace its name.
  MakeCreature(kRaiderKind);
  // Strength is multiplied by 4 and health by 3, so 20 and 50 become 80 and 150. The saturating
  // product stops at the limit of the type instead of wrapping round to a negative number.
  Op_Str = platform::SaturatingMul(Op_Str, 4);
  Op_Hp = platform::SaturatingMul(Op_Hp, 3);
  Grave().Npc_Name();
  Op_Name = Grave().NpcName + " Guardian of the Picks";
  // The boss mark and the new name must be in place before Combat starts.
  Op_Boss = 1;
  Con() << "you go to look in the pouch though right as you do it, you hear a shout and something charges at you\n";
  KeyWait();
  Combat();
  if (Flee != 0) return;
  // 5 to 29 lockpicks, reached only when the player did not flee.
  const int picks = RollR(25) + 5;
  Con() << "with the guardian dead you find " << picks << " lockpicks\n";
  AddTo(Lockpicks, picks);
}

// A full vial in the pile, dropped as loot.
void FullVial() {
  LootQuant = 1;
  Con() << "You find a pile of empty glass vials, and in the pile you find a full one\n";
  KeyWait();
  DropLoot(kVialLoot, LootQuant);
}

void PlainVials() { Con() << "You find a pile of empty glass vials\n"; }

// A crate of 2 to Looter + 6 vials.
int VialCrate() {
  // LootQuant serves first as the bound of the roll and then as its result. With Looter at 0 the
  // bound is 5, the roll 0 to 4 and the crate holds 2 to 6 vials.
  LootQuant = Looter + 5;
  LootQuant = Roll(LootQuant) + 2;
  return LootQuant;
}

}  // namespace

// The helpers return early when the player declines and leave the area alone; the single EndArea
// at the bottom uses it on every path, so no helper should call it as well.
void OldCoins() {
  Frame();
  // In these regions the boiling coin shuts out the other three finds, which elsewhere are equally
  // likely.
  if (IsSubtype("Hellzone") || RegionLevel == 9) {
    BoilingCoin();
  } else {
    switch (RollR(3)) {
      case 0: CoinPile(); break;
      case 1: SingleCoin(); break;
      default: SpoiledSingleCoin(); break;
    }
  }
  EndArea();
}

void LiveBullets() {
  Frame();
  if (IsSubtype("Hellzone")) {
    if (ChoicePrompt({"You see a few live bullet shells on the ground"}, {{"1) Pick them up"}, {"2) Move on"}}) == 1) {
      // Every shell picked up in a Hellzone explodes, whatever AmmoMagnet is, and no ammo is
      // gained.
      ExplodingShells();
    }
  } else if (RollR(50) >= 48) {
    // Only the rolls 48 and 49 out of 0 to 49 get here, 2 in 50. On the others the area is used up
    // with nothing found.
    BulletFind();
  }
  EndArea();
}

// The three finds differ only in wording and number, so a row is picked first and one prompt, trap
// roll and drop serves them all.
void WeaponsOnTheFloor() {
  struct Find {
    const char* opening;
    const char* take;
    int count;  // -1: Looter + 5
  };
  //  find      opening line                                    option           weapons
  static const Find kPile{"you notice a pile of weapons on the floor", "1) Loot them", -1};
  static const Find kPair{"you notice a pair of weapons on the floor", "1) Loot them", 2};
  static const Find kSingle{"you notice a weapon on the floor", "1) Loot it", 1};
  Frame();
  const int roll = RollR(5);
  // Roll 0 is the pile, 1 the pair and 2 to 4 the single weapon, giving 1, 1 and 3 chances in 5.
  const Find& find = roll == 0 ? kPile : roll == 1 ? kPair : kSingle;
  if (ChoicePrompt({find.opening, ""}, {{find.take}, {"2) Move on"}}) == 1) {
    // One chance in 2 in a Trap region and one in 10 elsewhere. A sprung trap takes the place of
    // the loot.
    const bool trapped = RollR(IsSubtype("Trap") ? 2 : 10) == 0;
    if (trapped) {
      TrapRoll(kTrapWeaponPile);
    } else {
      // The negative count is resolved only here because Looter can change between visits while
      // the table is static. With Looter at 2 the pile holds 7 weapons.
      DropLoot(kWeaponLoot, find.count < 0 ? Looter + 5 : find.count);
    }
  }
  EndArea();
}

void LockpickStash() {
  Frame();
  if (IsSubtype("Hellzone")) {
    // In a Hellzone 4 rolls in 5 end at the empty pouch, and the fifth leads to the guardian.
    if (RollR(5) != 0) {
      Con() << "you see an empty pouch on the ground next to some paper that says 'Ha, no lockpicks for you!'\n";
    } else {
      GuardedPedestal();
    }
  } else if (ChoicePrompt({"you pass a small stash of lockpicks hidden in a little pouch"},
                          {{"1) Take the lockpicks"}, {"2) Move on"}}) == 1) {
    // Here the trap is the roll of 0, so anything else is the good outcome: one chance in 2 of the
    // mine in a Trap region, one in 6 elsewhere.
    if (RollR(IsSubtype("Trap") ? 2 : 6) != 0) {
      const int picks = RollR(15) + 3;
      Con() << "You find a small stash of " << picks << " lockpicks hidden in a little pouch\n";
      AddTo(Lockpicks, picks);
      KeyWait();
    } else {
      TrapRoll(kTrapLockpickStash);
    }
  }
  EndArea();
}

// The lock routines take no arguments and talk through shared variables: the level is prepared,
// the description set, the lock played, and the result read from Unlocked. That order must be
// kept.
void LockedCrate() {
  Frame();
  // Cleared so that LockSetter does not start from the level of an earlier lock.
  LockLevel = 0;
  LockSetter();
  LockDesc = "you come across a locked crate";
  LockPlayer();
  if (Unlocked == 1) {
    Con() << "[You break the lock]\n";
    Con() << "Inside the crate you find";
    // The shorter range in a Trap region doubles the odds of both bad outcomes: an empty crate and
    // the mine come up 1 time in 4 each instead of 1 in 8.
    const int inside = RollR(IsSubtype("Trap") ? 4 : 8);
    if (inside == 0) {
      Con() << " nothing\n";
      KeyWait();
    } else if (inside == 1) {
      Con() << " ";
      TrapRoll(kTrapLockedCrate);
    } else {
      Con() << " a few things\n";
      KeyWait();
      // The same roll also sizes the loot. With inside at 4 and Looter at 1 the bound is 6, so the
      // crate gives 2 to 7 items; in a Trap region inside stops at 3 and the crates are poorer.
      LootQuant = inside + 1 + Looter;
      LootQuant = Roll(LootQuant) + 2;
      DropLoot(kAnyKind, LootQuant);
    }
  }
  EndArea();
}

void GlassVials() {
  Frame();
  int find = RollR(8);
  // Rolls 5 to 7 are folded into 0, so half of the visits find only empty vials.
  if (find >= 5) find = 0;
  // The two fights are kept out of Nomans and Dead regions. Their rolls become plain vials, which
  // makes that outcome 6 in 8 there.
  if ((find == 2 || find == 3) && !NeitherNomansNorDead()) find = 0;
  switch (find) {
    case 0:
      PlainVials();
      break;
    case 1:
      FullVial();
      break;
    case 2:
      // The opponent is made before the text because the text prints Op_Name.
      MakeMutant();
      Con() << "You find a pile of empty glass vials, and nearby an angry and clearly recently mutated " << Op_Name
            << " who charges at you\n";
      KeyWait();
      Combat();
      if (Flee == 0) {
        Con() << "with the " << Op_Name << " dead, you noticed a vial it had left behind\n";
        KeyWait();
        FullVial();
      }
      break;
    case 3:
      MakePreset(13);
      Con() << "you find a pile of empty vials and nearby an " << Op_Name
            << " who charges out at you screaming 'keep away from my vials you swine'\n";
      Combat();
      if (Flee == 0) {
        Con() << "with the mad man dealt with you turn your attention to a crate full of vials near by\n";
        // The crate is rolled only after a won fight, and the local keeps the announced number and
        // the drop the same.
        const int vials = VialCrate();
        Con() << "There are " << vials << " vials in total\n";
        KeyWait();
        DropLoot(kVialLoot, vials);
      }
      break;
    // Only a find of 4 arrives here, as everything above it was folded away: the crate without a
    // fight.
    default: {
      const int vials = VialCrate();
      Con() << "you find a load of empty glass vials and among the pile you find a small crate with " << vials
            << " full vials left over\n";
      KeyWait();
      DropLoot(kVialLoot, vials);
      break;
    }
  }
  EndArea();
}

}  // namespace vh
