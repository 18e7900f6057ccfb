/*
 * Checks what radiation and vials do to the player, by setting globals, calling RadCheck or
 * MutateMenu and reading back the state and the printed text. Radiation is decided by the globals
 * alone, so its tests are plain tables of before and after. A vial's outcome is random, so the
 * mutation tests either try many seeds and check what they all have in common, or use DrinkUntil
 * to look for a seed that gives the wanted outcome. A death leaves both functions as a LifeOver
 * exception, which the tests expect or catch.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>

#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "player/game_reset.h"
#include "player/mutation.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

// The pause prompt. Tests use it as a landmark too: the effect note is the line before it, and a
// burn can kill before or after it.
const std::string kWait = "Press any key to continue . . . \n";

class RadiationTest : public test::GameTest {};

TEST_F(RadiationTest, Bands) {
  struct Case {
    int rads, stage, str, agi, hp, rad_tank;
    int stage_after, str_after, agi_after, hp_after;
    std::string shown;
  };
  // A note appears when the stage changes, and stats drop when it rises into stage 1 or 2; falling
  // back, as from 3 to 2 at 120 rads, costs nothing. Stage 1 takes 1 from each stat but leaves a 1
  // alone and prints no line for it. Stage 2 takes 20 health and 3 from each stat, stopping at 1:
  // strength 5 becomes 2, agility 2 becomes 1. At 40 rads even stage 3 stays as it is.
  const Case cases[] = {
      {40, 0, 5, 3, 100, 0, 0, 5, 3, 100, ""},
      {40, 3, 5, 3, 100, 0, 3, 5, 3, 100, ""},
      {60, 0, 1, 5, 100, 0, 1, 1, 4, 100, "you have gained Light Radiation Poisoning\n[-1 Agi]\n" + kWait},
      {60, 0, 5, 3, 100, 0, 1, 4, 2, 100,
       "you have gained Light Radiation Poisoning\n[-1 Str]\n[-1 Agi]\n" + kWait},
      {99, 1, 5, 3, 100, 0, 1, 5, 3, 100, ""},
      {60, 2, 5, 3, 100, 0, 1, 5, 3, 100, "you have gained Light Radiation Poisoning\n" + kWait},
      {120, 0, 5, 2, 100, 0, 2, 2, 1, 80,
       "you have gained Low Level Radiation Poisoning\n[-20 Hp]\n[-3 Str]\n[Agi set to 1]\n" + kWait},
      {249, 1, 3, 9, 50, 0, 2, 1, 6, 30,
       "you have gained Low Level Radiation Poisoning\n[-20 Hp]\n[Str set to 1]\n[-3 Agi]\n" + kWait},
      {120, 3, 5, 3, 100, 0, 2, 5, 3, 100, "you have gained Low Level Radiation Poisoning\n" + kWait},
      {250, 2, 5, 3, 100, 0, 3, 5, 3, 100, "you have gained Radiation Poisoning\n" + kWait},
      {999, 3, 5, 3, 100, 0, 4, 5, 3, 100, "you have gained High Level Radiation Poisoning\n" + kWait},
      {1500, 4, 5, 3, 100, 1, 5, 5, 3, 100, ""},
      {1999, 0, 5, 3, 100, 1, 5, 5, 3, 100, ""},
  };
  for (const Case& c : cases) {
    ResetToStart();
    Rads = c.rads;
    RadEffect = c.stage;
    player_Str = c.str;
    player_Agi = c.agi;
    player_Hp = c.hp;
    RadTank = c.rad_tank;
    RadCheck();
    const std::string label = "rads " + std::to_string(c.rads) + " from stage " + std::to_string(c.stage);
    EXPECT_EQ(RadEffect, c.stage_after) << label;
    EXPECT_EQ(player_Str, c.str_after) << label;
    EXPECT_EQ(player_Agi, c.agi_after) << label;
    EXPECT_EQ(player_Hp, c.hp_after) << label;
    // The whole output is compared, so an empty string means that not even the pause prompt was
    // printed.
    EXPECT_EQ(TakeOutput(), c.shown) << label;
  }
}

TEST_F(RadiationTest, Deaths) {
  struct Case {
    int rads, stage, hp, rad_tank;
    const char* cause;
  };
  // Entering stage 2 costs 20 health, and reaching exactly 0 is death, as the row with 20 shows.
  // From 1000 rads on the dose itself kills at full health. RadTank doubles that limit: 1999 is
  // survived in the table above, 2000 is not.
  const Case cases[] = {
      {120, 1, 15, 0, "Low Level Radiation Poisoning"},
      {120, 0, 20, 0, "Low Level Radiation Poisoning"},
      {1000, 4, 100, 0, "Extreme Radiation Poisoning"},
      {1500, 4, 100, 0, "Extreme Radiation Poisoning"},
      {2000, 5, 100, 1, "Massive Extreme Radiation Poisoning"},
  };
  for (const Case& c : cases) {
    ResetToStart();
    // The name and the level, 0 after a reset, make up the file name of the grave read below.
    PlayerName = "Ash";
    Rads = c.rads;
    RadEffect = c.stage;
    player_Hp = c.hp;
    RadTank = c.rad_tank;
    EXPECT_THROW(RadCheck(), LifeOver) << "rads " << c.rads;
    EXPECT_NE(ReadFile("Graveyard/Ash [Level 0].txt").find(c.cause), std::string::npos) << "rads " << c.rads;
    // Removing the grave makes the next row prove that its own death wrote one, since all rows use
    // the same file name.
    std::filesystem::remove(dir_ / "Graveyard/Ash [Level 0].txt");
    TakeOutput();
  }
}

class MutationTest : public test::GameTest {
 protected:
  // What one drink left behind, copied out because the next drink resets the globals.
  struct Drink {
    std::string shown;
    bool died = false;
    int mutations = 0;
  };
  // Drinks a green vial of the given rating under successive seeds until the
  // note shows; `set` prepares the state before each drink.
  Drink DrinkUntil(int rating, const std::string& note, const std::function<void()>& set = [] {}) {
    // Stops at the first seed that shows the note, so the globals are still as that drink left
    // them and callers can check them directly.
    for (unsigned seed = 1; seed <= 3000; ++seed) {
      Drink drink = DrinkOnce(rating, seed, set);
      if (drink.shown.find(note + "\n") != std::string::npos) return drink;
    }
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and an empty Drink returned.
    ADD_FAILURE() << "no seed up to 3000 gives " << note;
    return {};
  }
  Drink DrinkOnce(int rating, unsigned seed, const std::function<void()>& set = [] {}) {
    ResetToStart();
    PlayerName = "Ash";
    set();
    // The rating is stored for colour 1 and that colour is then chosen. Both come after set(), so
    // a row cannot change the vial by accident.
    Vial1 = rating;
    Vial = 1;
    // Seeding comes after the reset and set(), right before the drink, so that the same seed gives
    // the same outcome.
    Seed(seed);
    TakeOutput();
    Drink drink;
    try {
      MutateMenu();
    } catch (const LifeOver&) {
      // Death is one of the possible outcomes, so it is noted instead of ending the test, and the
      // text printed up to then is still collected.
      drink.died = true;
    }
    drink.shown = TakeOutput();
    drink.mutations = Mutations;
    return drink;
  }
};

// Every row of each class turns up, with its weight, and only that class's rows.
TEST_F(MutationTest, OutcomeClassesAndWeights) {
  // The number beside each note is what one such drink adds to Mutations, starting from 0.
  const std::map<std::string, int> good = {
      {"[+Lizards Tail]", 5}, {"[+Rad Expulsion]", 2}, {"[+Brain Growth]", 2},
      {"[+Claws]", 5},        {"[+Fangs]", 4},         {"[+Rad Power]", 3},
  };
  const std::map<std::string, int> bad = {
      {"[+Dementia]", 0},           {"[+Arm Tumor]", 2},       {"[+Leg Tumor]", 2},  {"[+Rad Rash]", 3},
      {"[+Slight Deformity]", 3},   {"[+Blood Paralysis]", 1}, {"[+Confusion]", 1},  {"[+Brain Damage]", 1},
      {"[+Severe Brain Damage]", 1}, {"[+Skullrot]", 3},        {"[+Brainrot]", 3},   {"[+Toxic Burn]", 3},
      {"[+Skinrot]", 3},            {"[+Searing Skinrot]", 3},
  };
  const std::map<std::string, int> super = {
      {"[+Bloat Brain]", 10}, {"[+Extra Leg]", 30},    {"[+Super Mutation]", 25},   {"[+Regenerative Blood]", 1},
      {"[+Toughening]", 1},   {"[+Unnaturally Skilled]", 1}, {"[+Rad Absorption]", 4},
  };
  struct Class {
    int rating;
    const std::map<std::string, int>* notes;
  };
  for (const Class& c : {Class{4, &good}, Class{5, &super}, Class{1, &bad}}) {
    std::map<std::string, int> seen;
    for (unsigned seed = 1; seed <= 400; ++seed) {
      const Drink drink = DrinkOnce(c.rating, seed);
      // The effect note is the line before the key wait.
      const size_t wait = drink.shown.find(kWait);
      ASSERT_NE(wait, std::string::npos) << "seed " << seed;
      // Cuts out the line that ends just before the prompt. With "ab\n[+Claws]\nPress", wait is
      // 12, the newline before the note is at 2, start is 3 and the length is 12 - 1 - 3 = 8.
      // Without an earlier newline, npos + 1 wraps to 0, the start of the text.
      const size_t start = drink.shown.rfind('\n', wait - 2) + 1;
      const std::string note = drink.shown.substr(start, wait - 1 - start);
      if (c.rating == 1 && good.count(note) != 0) continue;  // the 11 in 100 good drinks
      ASSERT_EQ(c.notes->count(note), 1u) << "rating " << c.rating << " seed " << seed << ": " << note;
      EXPECT_EQ(drink.mutations, c.notes->at(note)) << note;
      EXPECT_EQ(VialEffect, 0);
      EXPECT_EQ(MuteCount, 1);
      // Vial goes in as the colour, 1, and comes out as the rating of that colour.
      EXPECT_EQ(Vial, c.rating);
      ++seen[note];
    }
    // Each note counted was found in the class's table, so equal sizes mean that all its rows
    // turned up.
    EXPECT_EQ(seen.size(), c.notes->size()) << "rating " << c.rating;
  }
}

TEST_F(MutationTest, GulpThenTheMusic) {
  Soundtrack = 1;
  Vial2 = 4;
  Vial = 2;
  MutateMenu();
  // The gulp is played synchronously, so it has finished before the music starts again. Soundtrack
  // 1 makes that the town track.
  ASSERT_EQ(sound_->played.size(), 2u);
  EXPECT_NE(sound_->played[0].path.find("gulp.wav"), std::string::npos);
  EXPECT_EQ(sound_->played[0].mode, platform::PlayMode::kSynchronous);
  EXPECT_NE(sound_->played[1].path.find("town.wav"), std::string::npos);
  // Colour 2 was chosen and Vial2 holds 4, so the rating of the matching colour was used.
  EXPECT_EQ(Vial, 4);
}

TEST_F(MutationTest, ColourOutsideTheFiveOnlyCounts) {
  for (int colour : {0, 6, -1}) {
    ResetToStart();
    Vial = colour;
    MutateMenu();
    EXPECT_EQ(Vial, colour);
    EXPECT_EQ(MuteCount, 1);
    EXPECT_EQ(Mutations, 0);
    EXPECT_EQ(TakeOutput(), "");
  }
}

TEST_F(MutationTest, LimitsForceARedraw) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    // The tail and Rad Power are at their limits. The four remaining counters start at 0, so a sum
    // of 1 means that one allowed change was drawn in place of a barred one.
    DrinkOnce(4, seed, [] { MutantTail = 3; RadPower = 5; });
    EXPECT_EQ(MutantTail, 3);
    EXPECT_EQ(RadPower, 5);
    EXPECT_EQ(RadExpul + BrainGrowth + Claws + Fangs, 1) << "seed " << seed;
    // Three of the seven super changes are used up. Strength and agility are set to 4 because
    // Super Mutation would triple the one and Extra Leg double the other, so both staying at 4
    // shows that neither took effect.
    DrinkOnce(5, seed, [] { ExtraLeg = 1; SuperMute = 3; RegBlood = 1; player_Str = 4; player_Agi = 4; });
    EXPECT_EQ(player_Str, 4);
    EXPECT_EQ(player_Agi, 4);
    EXPECT_EQ(BloatBrain + Toughening + Skilled + RadAbsorp, 1) << "seed " << seed;
  }
  for (unsigned seed = 1; seed <= 60; ++seed) {
    DrinkOnce(1, seed, [] { BloodParal = 1; });
    EXPECT_EQ(BloodParal, 1);
  }
  TakeOutput();
}

TEST_F(MutationTest, StagedTexts) {
  // The third tail has a note of its own, while the first is announced as [+Lizards Tail], so the
  // tail must already be at 2 for this search to succeed.
  Drink third = DrinkUntil(4, "[+Tri-Pronged Dragons Tail]", [] { MutantTail = 2; });
  EXPECT_NE(third.shown.find("[You feel your tail grow even thicker as it splits into three different parts]\n"
                             "[+Tri-Pronged Dragons Tail]\n" + kWait),
            std::string::npos);
  EXPECT_EQ(MutantTail, 3);
  Drink first = DrinkUntil(4, "[+Claws]");
  EXPECT_NE(first.shown.find("[Your fingernails grow into a claw-like state]\n"), std::string::npos);
  // The note is the same for first and later claws; what differs is the sentence above it, chosen
  // by whether Claws was 0.
  Drink later = DrinkUntil(4, "[+Claws]", [] { Claws = 1; });
  EXPECT_NE(later.shown.find("[Your claws extend further and sharper]\n"), std::string::npos);
  Drink power = DrinkUntil(4, "[+Rad Power]", [] { RadPower = 4; });
  EXPECT_NE(power.shown.find("[Your rad power power ability grows stronger]\n"), std::string::npos);
  EXPECT_EQ(RadPower, 5);
}

TEST_F(MutationTest, BadChanges) {
  struct Case {
    const char* note;
    std::function<void()> set;
    std::function<void()> check;
  };
  // Tumors take 5 from a stat and stop at 1: strength 9 becomes 4, and 1 stays 1.
  const Case cases[] = {
      {"[+Arm Tumor]", [] { player_Str = 9; }, [] { EXPECT_EQ(player_Str, 4); }},
      {"[+Arm Tumor]", [] { player_Str = 1; }, [] { EXPECT_EQ(player_Str, 1); }},
      {"[+Leg Tumor]", [] { player_Agi = 1; }, [] { EXPECT_EQ(player_Agi, 1); }},
      {"[+Confusion]", [] { player_Str = 8; player_Agi = 3; },
       [] {
         // Confusion swaps strength and agility.
         EXPECT_EQ(player_Str, 3);
         EXPECT_EQ(player_Agi, 8);
         EXPECT_EQ(Randomiser, 3);
       }},
      {"[+Dementia]", [] { CritTime = 9; CritChance = 5; QuickLearner = 2; MadSkills = 1; Escapist = 3; Tracker = 2; },
       [] {
         // The perk ranks are wiped, but the crit odds they had bought stay at 5.
         EXPECT_EQ(CritTime + QuickLearner + MadSkills + Escapist + Tracker, 0);
         EXPECT_EQ(CritChance, 5);
       }},
      {"[+Brain Damage]", [] { player_Int = 1; reqxp = 400; },
       [] {
         // Brain damage doubles the xp needed, 400 to 800, while intelligence cannot fall below 1.
         EXPECT_EQ(player_Int, 1);
         EXPECT_EQ(reqxp, 800);
       }},
      // The level-1-forever mode starts reqxp at 999999999; a second brain damage
      // would overflow it.
      {"[+Brain Damage]", [] { reqxp = 1999999998; }, [] { EXPECT_EQ(reqxp, INT_MAX); }},
      {"[+Severe Brain Damage]", [] { player_Int = 7; reqxp = 100; },
       [] {
         // The severe form takes 5 intelligence and multiplies the xp needed by 5. In the next row
         // 5 * 999999999 does not fit an int, so the result is held at INT_MAX.
         EXPECT_EQ(player_Int, 2);
         EXPECT_EQ(reqxp, 500);
       }},
      {"[+Severe Brain Damage]", [] { player_Int = 2; reqxp = 999999999; },
       [] {
         EXPECT_EQ(player_Int, 1);
         EXPECT_EQ(reqxp, INT_MAX);
       }},
      {"[+Blood Paralysis]", [] {}, [] { EXPECT_EQ(BloodParal, 1); }},
      {"[+Skullrot]", [] {}, [] { EXPECT_EQ(Skullrot, 1); }},
      {"[+Searing Skinrot]", [] {}, [] { EXPECT_EQ(SearSkinrot, 1); }},
      {"[+Rad Rash]", [] { player_Hp = 50; }, [] {
         EXPECT_EQ(player_Hp, 40);
         EXPECT_EQ(player_Hp_Max, 90);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    Drink drink = DrinkUntil(1, c.note, c.set);
    EXPECT_FALSE(drink.died);
    c.check();
  }
}

TEST_F(MutationTest, BurnsThatKill) {
  // Rad Rash burns after the key wait, Toxic Burn before it.
  Drink rash = DrinkUntil(1, "[+Rad Rash]", [] { player_Hp = 10; });
  EXPECT_TRUE(rash.died);
  EXPECT_LT(rash.shown.find(kWait), rash.shown.find("Thank you for playing!"));
  Drink burn = DrinkUntil(1, "[+Toxic Burn]", [] { player_Hp = 10; });
  EXPECT_TRUE(burn.died);
  // If the prompt was not printed at all, find gives npos, the largest size_t, and the comparison
  // still holds. A missing farewell would make it fail.
  EXPECT_GT(burn.shown.find(kWait), burn.shown.find("Thank you for playing!"));
}

TEST_F(MutationTest, SuperChanges) {
  // Extra Leg doubles agility, 6 to 12, and Super Mutation triples strength, 7 to 21.
  DrinkUntil(5, "[+Extra Leg]", [] { player_Agi = 6; });
  EXPECT_EQ(player_Agi, 12);
  EXPECT_EQ(ExtraLeg, 1);
  DrinkUntil(5, "[+Super Mutation]", [] { player_Str = 7; SuperMute = 2; });
  EXPECT_EQ(player_Str, 21);
  EXPECT_EQ(SuperMute, 3);
  // Three times INT_MAX / 2 does not fit an int, so strength is held at INT_MAX instead of
  // wrapping to a negative number.
  DrinkUntil(5, "[+Super Mutation]", [] { player_Str = INT_MAX / 2; });
  EXPECT_EQ(player_Str, INT_MAX);
}

}  // namespace
}  // namespace vh
