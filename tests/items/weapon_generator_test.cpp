/*
 * Checks how a weapon is built up in shared globals, first step by step and then through whole
 * WeaponGenerator calls. TakeBaseWeapon starts a weapon afresh; the material, condition and
 * special-name steps then rewrite WeaponName and the three numbers in place, so each step works on
 * the truncated result of the one before and their order matters. Material and condition steps
 * return false when they do not fit the weapon.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "items/generators.h"
#include "items/state.h"
#include "items/weapon_steps.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace vh {
namespace {

using namespace weapon_steps;

// Rows of the tables the tests name.
constexpr int kKatana = 20, kRollingPin = 7, kTrainingClub = 44, kBaseballBat = 0;
constexpr int kBeechwood = 0, kSteel = 1;
constexpr int kRotten = 0, kRusty = 2, kOld = 5, kMakeshift = 10, kCarved = 11, kElectric = 13, kBroken = 37,
              kRuined = 36, kMossCovered = 59, kCold = 73, kVeryBrittle = 83;

void ExpectWeapon(const std::string& name, int damage, int value, int durability) {
  EXPECT_EQ(WeaponName, name);
  EXPECT_EQ(WeaponDamage, damage) << name;
  EXPECT_EQ(WeaponValue, value) << name;
  EXPECT_EQ(WeaponDura, durability) << name;
}

TEST(WeaponGenerator, KatanaChainTruncatesAfterEveryStep) {
  TakeBaseWeapon(kKatana);
  ASSERT_TRUE(ApplyMaterial(kSteel));
  ExpectWeapon("Steel Katana", 23, 111, 45);
  ASSERT_TRUE(ApplyCondition(kOld));
  ExpectWeapon("Old Steel Katana", 19, 94, 40);
  ASSERT_TRUE(ApplyCondition(kElectric));
  // The tenfold rise starts from the truncated 19 and 94 and falls one short of 190 and 940, the
  // same effect as 8 / 0.1 giving 79 in the next test.
  ExpectWeapon("Electric Old Steel Katana", 189, 939, 49);

  TakeBaseWeapon(kKatana);
  ApplyMaterial(kSteel);
  // The first argument picks the opening word (2 Mighty, 5 Mutant, 13 Dead), the second the ending
  // (0 Crusher, 1 Bane). Here damage goes from 23 to 92 and durability from 45 to 180, both
  // fourfold, and value from 111 to 666, sixfold.
  ApplySpecialName(2, 0);
  ExpectWeapon("'Mighty Crusher' the Steel Katana", 92, 666, 180);
  // "Mutant" and "Dead" glue on to the second word.
  TakeBaseWeapon(kKatana);
  ApplySpecialName(5, 1);
  EXPECT_EQ(WeaponName, "'MutantBane' the Katana");
  TakeBaseWeapon(kKatana);
  ApplySpecialName(13, 0);
  EXPECT_EQ(WeaponName, "'DeadCrusher' the Katana");
}

// The double nearest to a decimal is rarely the decimal: 10 x 0.7 is 6.
TEST(WeaponGenerator, DecimalFactorsTakeTheDoubleAndTruncate) {
  struct Case {
    int whole;
    double factor;
    bool divide;
    int expected;
  };
  // The doubles for 0.7, 0.6 and 0.3 lie just below their decimals, and those for 0.1, 0.9 and 0.8
  // just above, so each exact result falls short of a whole number. Plain double arithmetic would
  // round 10 x 0.7 up to 7.0 before the cut, so the helpers must truncate the unrounded result.
  for (auto [whole, factor, divide, expected] :
       {Case{10, 0.7, false, 6}, Case{10, 0.6, false, 5}, Case{10, 0.3, false, 2}, Case{8, 0.1, true, 79},
        Case{9, 0.9, true, 9}, Case{40, 0.8, true, 49}}) {
    int got = divide ? platform::DivideByFactor(whole, factor) : platform::ScaleByFactor(whole, factor);
    EXPECT_EQ(got, expected) << whole << (divide ? " / " : " x ") << factor;
  }

  TakeBaseWeapon(kBaseballBat);
  // Setting the damage by hand frees the check from the bat's table row; a refused condition would
  // leave it at 10.
  WeaponDamage = 10;
  ApplyCondition(kMakeshift);
  EXPECT_EQ(WeaponDamage, 6);
  WeaponDamage = 8;
  ApplyCondition(kElectric);
  EXPECT_EQ(WeaponDamage, 79);
}

TEST(WeaponGenerator, NumbersCanFallToZero) {
  TakeBaseWeapon(kTrainingClub);
  ASSERT_TRUE(ApplyMaterial(kBeechwood));
  ExpectWeapon("Beechwood Training Club", 2, 3, 6);
  // No step holds the numbers at 1 or more: 2, 3 and 6 all drop to 0, so zero is a legal result.
  ApplyCondition(kRuined);
  ExpectWeapon("Ruined Beechwood Training Club", 0, 0, 0);
}

TEST(WeaponGenerator, MaterialsAndConditionsKeepToTheWeaponsKind) {
  TakeBaseWeapon(kRollingPin);
  EXPECT_FALSE(ApplyMaterial(kSteel));
  EXPECT_EQ(WeaponName, "Rolling Pin");

  TakeBaseWeapon(kKatana);
  ASSERT_TRUE(ApplyMaterial(kBeechwood));
  // A katana takes wood or metal, but once wood is chosen the metal flag is 0, and that shuts out
  // the rusty and very brittle conditions.
  EXPECT_EQ(WeaponMetal, 0);
  EXPECT_FALSE(ApplyCondition(kRusty));
  EXPECT_FALSE(ApplyCondition(kVeryBrittle));
  EXPECT_TRUE(ApplyCondition(kCarved));

  TakeBaseWeapon(kKatana);
  ASSERT_TRUE(ApplyMaterial(kSteel));
  EXPECT_EQ(WeaponWood, 0);
  EXPECT_FALSE(ApplyCondition(kRotten));
  EXPECT_FALSE(ApplyCondition(kCarved));
  EXPECT_FALSE(ApplyCondition(kMossCovered));
  // "Very Brittle" sets durability to 1; a later condition still scales it.
  ASSERT_TRUE(ApplyCondition(kVeryBrittle));
  EXPECT_EQ(WeaponDura, 1);
  ApplyCondition(kBroken);
  EXPECT_EQ(WeaponDura, 0);
  // The three refused conditions left no word in the name, and accepted ones go in front, newest
  // first.
  EXPECT_EQ(WeaponName, "Broken Very Brittle Steel Katana");

  // "Cold" leaves the value alone; a condition may stand twice.
  TakeBaseWeapon(kKatana);
  ApplyMaterial(kSteel);
  ApplyCondition(kCold);
  ApplyCondition(kCold);
  EXPECT_EQ(WeaponName, "Cold Cold Steel Katana");
  EXPECT_EQ(WeaponValue, 111);
  EXPECT_EQ(WeaponDamage, 27);
}

// A call leaves one whole weapon and its working flags clear, and touches
// nothing it does not own.
TEST(WeaponGenerator, EveryCallLeavesACleanRecord) {
  platform::Srand(7);
  Loop1 = 5;
  bool saw_special = false;
  bool saw_thousand = false;
  for (int call = 0; call < 20000; ++call) {
    // Loaded with a nonzero value before each call, so a call that failed to reset it would be
    // noticed. Loop1 is the opposite case: its 5 must survive all the calls.
    Randomiser1 = 3;
    WeaponGenerator();
    ASSERT_FALSE(WeaponName.empty());
    ASSERT_GE(WeaponDamage, 0);
    ASSERT_GE(WeaponValue, 0);
    ASSERT_GE(WeaponDura, 0);
    ASSERT_EQ(WeaponWood, 0);
    ASSERT_EQ(WeaponMetal, 0);
    ASSERT_EQ(Randomiser1, 0);
    saw_special = saw_special || WeaponName.find("' the ") != std::string::npos;
    saw_thousand = saw_thousand || WeaponDamage > 999;
  }
  EXPECT_EQ(Loop1, 5);
  EXPECT_TRUE(saw_special);
  EXPECT_TRUE(saw_thousand);

  platform::Srand(99);
  WeaponGenerator();
  std::string first = WeaponName;
  // The second call starts from the globals the first one left, so equal names show that the seed
  // alone decides the name.
  platform::Srand(99);
  WeaponGenerator();
  EXPECT_EQ(WeaponName, first);
}

}  // namespace
}  // namespace vh
