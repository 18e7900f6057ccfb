/*
 * Runs one level-up, from the new title to the refilled health. PerkMenu is the entry: it sets the
 * title, rerolls P_Rep_Max, then opens the skill screen and the perk screen, and each of these
 * loops until its points are spent. The perks are rows of one table: Refusal decides from a row's
 * counter whether it can be bought, PerkLine turns that answer into the printed caption, and Buy
 * asks the same question before it raises the counter. Results go straight into the shared player
 * state, so the order of the calls in PerkMenu matters.
 */
#include "player/levelling.h"

#include <string>

#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "platform/numbers.h"

namespace vh {

using platform::SaturatingAdd;
using platform::SaturatingMul;

namespace {

// Level titles: the title of the band that holds player_Level. Level 29 lies
// in no band and keeps the title it had.
struct LevelTitle {
  int from;
  int to;
  const char* title;
};
//                             from  to         title
constexpr LevelTitle kLevelTitles[] = {
    {1, 1, "Wastelander"},
    {2, 3, "Wasteland Nobody"},
    {4, 5, "Wasteland Rover"},
    {6, 7, "Wasteland Traveller"},
    {8, 9, "Wasteland Wanderer"},
    {10, 11, "Wasteland Roamer"},
    {12, 13, "Wasteland Killer"},
    {14, 15, "Wasteland Fighter"},
    {16, 17, "Wasteland Warrior"},
    {18, 19, "Wasteland Explorer"},
    {20, 21, "Wasteland Pioneer"},
    {22, 24, "Wasteland Slaughterer"},
    {25, 28, "Wasteland Magnate"},
    {30, 32, "Wasteland Gladiator"},
    {33, 35, "Wasteland Scourge"},
    {36, 38, "Wasteland Clearer"},
    {39, 41, "Wasteland Eliminator"},
    {42, 44, "Wasteland Destroyer"},
    {45, 47, "Wasteland Exterminator"},
    {48, 50, "Wasteland Hero"},
    {51, 55, "Champion of the Vharne"},
    {56, 60, "Wasteland Myth"},
    {61, 65, "Wasteland Legend"},
    {66, 70, "Lord of the Vharne"},
    {71, 80, "Prince of the Vharne"},
    {81, 91, "King of the Vharne"},
    {92, 102, "Emperor of the Vharne"},
    {103, 128, "God of the Vharne"},
    {129, 2147483647, "The Vharne Incarnate"},
};

// Stops at the first band that matches; the bands do not overlap, so no later one could. A level
// below 1 matches none and leaves LevelRank untouched.
void SetLevelTitle() {
  for (const LevelTitle& band : kLevelTitles) {
    if (player_Level >= band.from && player_Level <= band.to) {
      LevelRank = band.title;
      return;
    }
  }
}

// --- the perks ---

// When a purchase is refused.
enum class Limit {
  kNever,
  kOnce,            // while the counter is not 0
  kAbove,           // while the counter is above `bound`
  kExactly,         // while the counter equals `bound`
  kPerLevel,        // while the counter is not below player_Level
  kFromLevel5Once,  // below level 5, or once bought
  kExcludes,        // once, or while `other` is not 0
};

void QuickLearnerBought() { reqxp = platform::DivideByFactor(reqxp, 1.5); }

// Buy has already raised the counter, so a second purchase rolls with 2 * 1500 = 3000, the upper
// end its caption showed beforehand. The prize is read from Randomiser, where RollR leaves its
// result, and the + 1 makes the smallest prize 1.
void CoinGamblerBought() {
  RollR(SaturatingMul(CoinGambler, 1500));
  player_Money += static_cast<float>(Randomiser + 1);
}

// Adds the whole requirement on top of the experience already held; the level itself is not raised
// here.
void HereNowBought() { xp = SaturatingAdd(xp, reqxp); }

// After Dementia has cleared the counter, more purchases are possible than
// the odds can take; they stay at least 1, the bound of every critical roll.
void CritTimeBought() { CritChance = CritChance - 5 < 1 ? 1 : CritChance - 5; }

// Buy raises the counter first, so it holds the rank just bought: rank 1 takes kGift[0] = 25 and
// rank 5 takes kGift[4] = 250. The range test keeps the index inside the five gifts.
void LifeGiverBought() {
  constexpr int kGift[] = {25, 50, 75, 100, 250};
  if (LifeGiver < 1 || LifeGiver > 5) return;
  player_Hp = SaturatingAdd(player_Hp, kGift[LifeGiver - 1]);
  player_Hp_Max = SaturatingAdd(player_Hp_Max, kGift[LifeGiver - 1]);
}

std::string CoinGamblerCaption() {
  return "3)  Coin Gambler    (random amount of coins (1-" +
         std::to_string(SaturatingAdd(SaturatingMul(CoinGambler, 1500), 1500)) + ")";
}

std::string ExplorerCaption() {
  switch (Explorer) {
    case 0: return "27) Explorer        (Always min 3 areas)    [Current Level : ";
    case 1: return "27) Explorer        (Always min 4 areas)    [Current Level : ";
    default: return "27) Explorer        (Always 5 areas)        [Current Level : ";
  }
}

// Chosen by the counter before the purchase, so the amounts must match kGift: at counter 1 the
// text promises +50, the purchase makes it 2 and LifeGiverBought adds kGift[1] = 50.
std::string LifeGiverCaption() {
  switch (LifeGiver) {
    case 0: return "28) Life Giver      (Instantly +25 HP)      [Current Level : ";
    case 1: return "28) Life Giver      (Instantly +50 HP)      [Current Level : ";
    case 2: return "28) Life Giver      (Instantly +75 HP)      [Current Level : ";
    case 3: return "28) Life Giver      (Instantly +100 HP)     [Current Level : ";
    default: return "28) Life Giver      (Instantly +250 HP)     [Current Level : ";
  }
}

// One row a perk, in the order the screen sells them (the row's place + 1 is
// the number typed). A caption that ends in "[Current Level : " is followed
// by the counter and "]". The refused caption (or `refused_caption2` for the
// second refusal of Here and Now, Fearsome and Joyous) shows while a purchase
// would be refused; rows without one always show their caption.
struct Perk {
  int* counter;
  Limit limit;
  int bound;
  int* other;  // kExcludes: the perk this one excludes
  const char* caption;
  std::string (*caption_by_level)();  // in place of `caption` when set
  const char* refused_caption;
  const char* refused_caption2;
  // Called after the counter was raised, so the function sees the new rank; null when the counter
  // is the whole effect.
  void (*bought)();  // more than raising the counter
};

// Columns: counter, refusal, its bound, the excluded perk; caption (or the
// function that picks it by rank); refused captions; purchase beyond +1.
const Perk kPerks[] = {
    {&QuickLearner, Limit::kPerLevel, 0, nullptr,
     "1)  Quick Learner   (easier to level up)    [Current Level : ", nullptr,
     "x)  Quick Learner   (once per level up)     [Current Level : ", nullptr, QuickLearnerBought},
    {&Regrowth, Limit::kNever, 0, nullptr,
     "2)  Regrowth        (regen 1hp per turn     [Current Level : ", nullptr, nullptr, nullptr, nullptr},
    {&CoinGambler, Limit::kNever, 0, nullptr, nullptr, CoinGamblerCaption, nullptr, nullptr, CoinGamblerBought},
    {&AmmoMagnet, Limit::kNever, 0, nullptr,
     "4)  Ammo Magnet     (double ammo from loot) [Current Level : ", nullptr, nullptr, nullptr, nullptr},
    {&HereNow, Limit::kFromLevel5Once, 0, nullptr,
     "5)  Here and Now    (instant level up)      [Only One Rank]", nullptr,
     "x)  Here and Now    (instant level up)      [REQ: LEVEL 5]",
     "x)  Here and Now    (instant level up)      [Maxed]", HereNowBought},
    {&MadSkills, Limit::kNever, 0, nullptr,
     "6)  Mad Skills      (+1 skill pt per level) [Current Level : ", nullptr, nullptr, nullptr, nullptr},
    {&MysteryMan, Limit::kOnce, 0, nullptr,
     "7)  Mysterious Man  (A complete mystery)    [Only One Rank]", nullptr,
     "x)  Mysterious Man  (A complete mystery)    [Maxed]", nullptr, nullptr},
    {&RaiderBlood, Limit::kOnce, 0, nullptr,
     "8)  Raider Blood    (Become a raider)       [Only One Rank]", nullptr,
     "x)  Raider Blood    (Become a raider)       [Maxed]", nullptr, nullptr},
    {&StudSkin, Limit::kNever, 0, nullptr,
     "9)  Studded Skin    (+5 DMG when attacked)  [Current Level : ", nullptr, nullptr, nullptr, nullptr},
    {&Escapist, Limit::kNever, 0, nullptr,
     "10) Escapist        (Better chance to flee) [Current Level : ", nullptr, nullptr, nullptr, nullptr},
    {&CritTime, Limit::kExactly, 9, nullptr,
     "11) Crit Time       (Better chance to crit) [Current Level : ", nullptr,
     "x)  Crit Time       (maxed out)              [Current Level : ", nullptr, CritTimeBought},
    {&NomadFriend, Limit::kOnce, 0, nullptr,
     "12) Nomad Friend    (All Nomads friendly)   [Only One Rank]", nullptr,
     "x)  Nomad Friend    (All Nomads friendly)   [Maxed]", nullptr, nullptr},
    {&Tracker, Limit::kAbove, 1, nullptr,
     "13) Tracker         (More Dungeon Info)     [Current Level : ", nullptr,
     "x)  Tracker         (More Dungeon Info)     [Maxed]", nullptr, nullptr},
    {&Looter, Limit::kExactly, 3, nullptr,
     "14) Looter          (Better loot)           [Current Level : ", nullptr,
     "x)  Looter          (Better loot)           [Maxed]", nullptr, nullptr},
    {&Durable, Limit::kNever, 0, nullptr,
     "15) Durable         (Weapons last longer)   [Current Level : ", nullptr, nullptr, nullptr, nullptr},
    {&Crafty, Limit::kAbove, 8, nullptr,
     "16) Crafty          (Better Wpn Upgrades)   [Current Level : ", nullptr,
     "x)  Crafty          (Better Wpn Upgrades)   [Maxed]", nullptr, nullptr},
    {&Mountaineer, Limit::kAbove, 2, nullptr,
     "17) Mountaineer     (Able to avoid falls)   [Current Level : ", nullptr,
     "x)  Mountaineer     (Able to avoid falls)   [Maxed]", nullptr, nullptr},
    {&Scrappy, Limit::kNever, 0, nullptr,
     "18) Scrap Master    (Combine Weapons)       [Current Level : ", nullptr, nullptr, nullptr, nullptr},
    {&Bard, Limit::kOnce, 0, nullptr,
     "19) Bard            (Able to play music)    [Only One Rank]", nullptr,
     "x)  Bard            (Able to play music)    [Maxed]", nullptr, nullptr},
    {&Appraisal, Limit::kOnce, 0, nullptr,
     "20) Appraisal       (stats while trading)   [Only One Rank]", nullptr,
     "x)  Appraisal       (stats while trading)   [Maxed]", nullptr, nullptr},
    {&RepairMan, Limit::kNever, 0, nullptr,
     "21) Repair Man      (More dura from scrap)  [Current Level : ", nullptr, nullptr, nullptr, nullptr},
    {&Fearsome, Limit::kExcludes, 0, &Joyous,
     "22) Fearsome        (+1 Rlevel per region)  [Only One Rank]", nullptr,
     "x)  Fearsome        (+1 Rlevel per region)  [Maxed]",
     "x)  Fearsome        (+1 Rlevel per region)  [BLOCKED BY JOYOUS]", nullptr},
    {&Joyous, Limit::kExcludes, 0, &Fearsome,
     "23) Joyous          (-1 Rlevel per region)  [Only One Rank]", nullptr,
     "x)  Joyous          (-1 Rlevel per region)  [Maxed]",
     "x)  Joyous          (-1 Rlevel per region)  [BLOCKED BY FEARSOME]", nullptr},
    {&Prosperity, Limit::kExactly, 5, nullptr,
     "24) Prosperity      (merchants +$500 +item) [Current Level : ", nullptr,
     "x)  Prosperity      (merchants +$500 +item) [Maxed]", nullptr, nullptr},
    {&Thread, Limit::kOnce, 0, nullptr,
     "25) By a Thread     (5% odds to avoid death)[Only One Rank]", nullptr,
     "x)  By a Thread     (5% odds to avoid death)[Maxed]", nullptr, nullptr},
    {&Herbalist, Limit::kExactly, 5, nullptr,
     "26) Herbalist       (Better plant harvest)  [Current Level : ", nullptr,
     "x)  Herbalist       (Better plant harvest)  [Maxed]", nullptr, nullptr},
    {&Explorer, Limit::kAbove, 2, nullptr, nullptr, ExplorerCaption,
     "x)  Explorer        (Always 5 areas)        [Maxed]", nullptr, nullptr},
    {&LifeGiver, Limit::kAbove, 4, nullptr, nullptr, LifeGiverCaption,
     "x)  Life Giver      (Instantly +250 HP)     [Maxed]", nullptr, LifeGiverBought},
    {&RadTank, Limit::kOnce, 0, nullptr,
     "29) Rad Tank        (takes 2x rads to die)  [Only One Rank]", nullptr,
     "x)  Rad Tank        (takes 2x rads to die)  [Maxed]", nullptr, nullptr},
    {&HeavyLift, Limit::kAbove, 2, nullptr,
     "30) Heavy Lift      (More str from lifting) [Current Level : ", nullptr,
     "x)  Heavy Lift      (More str from lifting) [Maxed]", nullptr, nullptr},
};
constexpr int kPerkCount = static_cast<int>(sizeof(kPerks) / sizeof(kPerks[0]));
// The page loops in PerkScreen stop at 15 and 30 and its prompt keeps 31 for paging, so another
// row needs changes there too.
static_assert(kPerkCount == 30);

// 0 when a purchase goes through, else which refusal holds (1 or 2); the
// refusal picks the caption.
int Refusal(const Perk& perk) {
  const int count = *perk.counter;
  switch (perk.limit) {
    case Limit::kNever: return 0;
    case Limit::kOnce: return count != 0 ? 1 : 0;
    // The bound itself is still sold: bound 2 allows three ranks, bought at 0, 1 and 2. kExactly
    // stops at its bound, so there three ranks need bound 3.
    case Limit::kAbove: return count > perk.bound ? 1 : 0;
    case Limit::kExactly: return count == perk.bound ? 1 : 0;
    // At level 4 a counter of 3 can still be raised and a counter of 4 cannot, so a rank not taken
    // at one level stays available later.
    case Limit::kPerLevel: return count >= player_Level ? 1 : 0;
    case Limit::kFromLevel5Once:
      // The level is tested first, so below level 5 the caption names the requirement even if the
      // perk is already owned.
      if (player_Level < 5) return 1;
      return count == 1 ? 2 : 0;
    case Limit::kExcludes:
      // The perk's own counter comes first: an owned perk shows as maxed, and only an unowned one
      // as blocked by the other.
      if (count != 0) return 1;
      return *perk.other != 0 ? 2 : 0;
  }
  return 0;
}

// Takes the normal caption, swaps it if a purchase would be refused, and adds the counter last, so
// that a refused caption with an open bracket, as Quick Learner and Crit Time have, gets its
// number too.
std::string PerkLine(const Perk& perk) {
  // A row needs either the function or a caption, since building a std::string from a null pointer
  // is undefined.
  std::string caption = perk.caption_by_level != nullptr ? perk.caption_by_level() : perk.caption;
  const int refusal = Refusal(perk);
  if (refusal == 1 && perk.refused_caption != nullptr) caption = perk.refused_caption;
  if (refusal == 2 && perk.refused_caption2 != nullptr) caption = perk.refused_caption2;
  static const std::string kLevelTail = "[Current Level : ";
  // The length test has to come first: for a shorter caption the unsigned subtraction would wrap
  // and compare would throw.
  if (caption.size() >= kLevelTail.size() &&
      caption.compare(caption.size() - kLevelTail.size(), kLevelTail.size(), kLevelTail) == 0) {
    caption += std::to_string(*perk.counter) + "]";
  }
  return caption;
}

// Works in a fixed order: refusal, counter, special effect, price. A refused purchase returns
// before any change, so it costs no point and the screen is just drawn again.
void Buy(const Perk& perk) {
  if (Refusal(perk) != 0) return;
  *perk.counter = SaturatingAdd(*perk.counter, 1);
  // Refusal looks for exactly 1 on this row, so the counter becomes 1 whatever it held before.
  if (perk.limit == Limit::kFromLevel5Once) *perk.counter = 1;
  if (perk.bought != nullptr) perk.bought();
  --PerkPoints;
}

std::string LevelBar() {
  return "-----------------------[YOU'VE REACHED LEVEL " + std::to_string(player_Level) +
         "]-------------------------";
}

// --- the two screens ---

void SkillScreen() {
  SkillPoints = SaturatingAdd(3, MadSkills);
  while (SkillPoints > 0) {
    Cls();
    Title();
    Con() << "-----------------------[SKILL POINTS REMAINING " << SkillPoints << "]------------------------\n";
    Con() << "1) Increase Strength    [Current Skill : " << player_Str << "]\n";
    Con() << "2) Increase Agility     [Current Skill : " << player_Agi << "]\n";
    Con() << "3) Increase Intelligence[Current Skill : " << player_Int << "]\n";
    Con() << "4) Increase Max Hp      [Current Skill : " << player_Hp_Max << "]\n";
    Con() << "5) Increase Charisma    [Current Skill : \n";
    Con() << "6) Increase Luck        [Current Skill : \n";
    Con() << "7) Increase Sneak       [Current Skill : \n";
    Con() << "8) Increase Lockpicking [Current Skill : " << player_Lock << "]\n";
    if (Atom > 0) {
      SetColour(kRoleHighlight);
      Con() << "\n0] USE ATOM (+5 Skill Points)\n";
      SetColour(kRoleNormal);
    }
    Con() << LevelBar() << "\n";
    choice = NumberPrompt(0, 8);
    switch (choice) {
      case 1: player_Str = SaturatingAdd(player_Str, 1); break;
      case 2: player_Agi = SaturatingAdd(player_Agi, 1); break;
      case 3: player_Int = SaturatingAdd(player_Int, 1); break;
      // One point buys 5 here; current health follows only when PerkMenu refills it at the end.
      case 4: player_Hp_Max = SaturatingAdd(player_Hp_Max, 5); break;
      case 8: player_Lock = SaturatingAdd(player_Lock, 1); break;
      case 0:
        if (Atom > 0) {
          --Atom;
          SkillPoints = SaturatingAdd(SkillPoints, 5);
        }
        // This continue belongs to the while loop and skips the decrement below: an Atom brings
        // its full 5 points, and a 0 without one only redraws the screen.
        continue;
      default: continue;  // 5, 6 and 7 lead nowhere and cost nothing
    }
    --SkillPoints;
  }
}

// The loop has no exit while points remain, which works because the rows with kNever can be bought
// at any time.
void PerkScreen() {
  long long points = 1;
  // One more point for every full ten levels: level 25 with Skilled at 2 gives 1 + 2 + 2 = 5. The
  // sum is a long long so that it cannot overflow before Saturate brings it into range.
  if (player_Level >= 10) points += player_Level / 10;
  if (Skilled > 0) points += Skilled;
  PerkPoints = platform::Saturate(points);
  PerkPage = 1;
  while (PerkPoints > 0) {
    Cls();
    Title();
    Con() << "----------------------[PERK POINTS REMAINING " << PerkPoints << "]------------------------\n";
    if (PerkPage == 1) {
      for (int n = 0; n < 15; ++n) Con() << PerkLine(kPerks[n]) << "\n";
      Con() << "\n0] NEXT PAGE\n";
    } else if (PerkPage == 2) {
      for (int n = 15; n < 30; ++n) Con() << PerkLine(kPerks[n]) << "\n";
      Con() << "\n0] PREV PAGE\n31] NEXT PAGE\n";
    } else {
      Con() << "0] PREV PAGE\n";
    }
    Con() << LevelBar() << "\n";
    choice = NumberPrompt(0, 31);
    if (choice == 0) {
      // 0 means the next page on page 1 and the previous page elsewhere: 1 goes to 2, 2 to 1 and 3
      // to 2.
      PerkPage = PerkPage == 1 ? 2 : PerkPage - 1;
    } else if (choice == 31) {
      if (PerkPage == 2) PerkPage = 3;
    } else {
      // With 0 and 31 handled above, the prompt's range leaves 1 to 30, which gives index 0 to 29.
      // The page is not checked, so a perk can be bought by its number from any page.
      Buy(kPerks[choice - 1]);
    }
  }
}

}  // namespace

// Skill points are counted before perks are sold, so a rank of Mad Skills bought now pays only
// from the next level-up. Health is refilled last so that it includes the maximum gained on both
// screens.
void PerkMenu() {
  SetLevelTitle();
  // The old value feeds the new roll: at level 4 with P_Rep_Max at 100 the roll's bound is 100 +
  // 25 * 4 = 200, and 10 is added to the result.
  P_Rep_Max = Roll(SaturatingAdd(P_Rep_Max, SaturatingMul(25, player_Level))) + 10;
  P_Rep = 0;
  SkillScreen();
  PerkScreen();
  player_Hp = player_Hp_Max;
}

}  // namespace vh
