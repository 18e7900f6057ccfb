/*
 * Checks the life of a lock through global state: LockSetter adds a roll to the level and grades
 * it, Lockpicking and BashLock try to open it, and LockPlayer offers both from one menu. Unlocked
 * carries the result between them. Scripted rolls decide each try, so a script must follow the
 * order in which the code rolls.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/combat_fixture.h"
#include "combat/state.h"
#include "core/state.h"
#include "dungeons/locks.h"
#include "inventory/state.h"
#include "platform/random.h"

namespace vh {
namespace {

// The lock screen draws the status header, so a region is being played.
class LocksTest : public test::CombatTest {
 protected:
  void SetUp() override {
    test::CombatTest::SetUp();
    Region = 1;
    RegionName = "Ashfall Reach";
    RegionType = "Desert";
    RegionLevel = 2;
    RegionSize = 5;
  }
};

TEST_F(LocksTest, GradeTable) {
  struct Case {
    int base, roll;
    const char* grade;
  };
  // The grade follows the sum of base and roll, not the roll alone: 20 + 5 = 25 is still Very
  // Easy, while 26 is Easy. The rows sit on the edges, such as 10 and 11 or 50 and 51.
  const Case cases[] = {
      {0, 10, "[Super Easy Lock]"}, {0, 11, "[Very Easy Lock]"}, {20, 5, "[Very Easy Lock]"},
      {0, 26, "[Easy Lock]"},       {0, 50, "[Easy Lock]"},      {0, 51, "[Moderate Lock]"},
      {0, 76, "[Very Hard Lock]"},  {1, 99, "[Very Hard Lock]"}, {2, 99, "[Hard Lock]"},
      {0, 0, "[Super Easy Lock]"},
  };
  for (const Case& c : cases) {
    LockLevel = c.base;
    // Starts as opened so that the check below can see LockSetter close the new lock.
    Unlocked = 1;
    ScriptCombatRolls({c.roll});
    LockSetter();
    EXPECT_EQ(LockLevel, c.base + c.roll);
    EXPECT_EQ(LockType, c.grade) << LockLevel;
    EXPECT_EQ(Unlocked, 0);
    EXPECT_EQ(Randomiser, LockLevel);
  }
}

TEST_F(LocksTest, SuccessfulPickPaysTheLevel) {
  LockLevel = 42;
  player_Lock = 20;
  Lockpicks = 2;
  // Each side adds a fixed part to its roll: 10 + 3 for the lock against 5 + 15 for the player.
  ScriptCombatRolls({3, 15});  // lock 13, player 20
  Lockpicking();
  EXPECT_TRUE(Contains(TakeOutput(), "[you unlocked the lock]\n[your lockpicking skill has improved]\n[+42 xp]\n"
                                     "Press any key"));
  EXPECT_EQ(Unlocked, 1);
  EXPECT_EQ(xp, 42);
  EXPECT_EQ(player_Lock, 21);
  // A pick is spent when it breaks, not when it opens the lock.
  EXPECT_EQ(Lockpicks, 2);
  EXPECT_EQ(sound_->played.at(0).path, "Music/Sounds/lockpick.wav");
}

TEST_F(LocksTest, AutopickAtTheStartingSkillBreaksEveryPick) {
  LockLevel = 30;
  Lockpicks = 3;
  Autopick = 1;
  // No rolls are scripted here; the seed makes the real ones repeat.
  platform::Srand(5);
  Lockpicking();
  const std::string out = TakeOutput();
  size_t breaks = 0;
  for (size_t at = out.find("[the Lockpick breaks]"); at != std::string::npos;
       at = out.find("[the Lockpick breaks]", at + 1)) {
    ++breaks;
  }
  EXPECT_EQ(breaks, 3u);
  EXPECT_EQ(out.find("Press any key"), out.rfind("Press any key"));  // one wait at the end
  EXPECT_EQ(Lockpicks, 0);
  // Both loop flags must be back at 0 once the picks run out, or the next lock would start in the
  // middle of an automatic run.
  EXPECT_EQ(Autopick, 0);
  EXPECT_EQ(Unlocked, 0);
  EXPECT_EQ(LockpickLoop, 0);
}

TEST_F(LocksTest, LevelZeroLockPicksAsLevelOneForNothing) {
  LockLevel = 0;
  player_Lock = 6;
  Lockpicks = 1;
  ScriptCombatRolls({0, 5});
  Lockpicking();
  EXPECT_EQ(Unlocked, 1);
  // The reward equals the lock's level, so a level of 0 pays nothing, yet the reward line is still
  // printed.
  EXPECT_EQ(xp, 0);
  EXPECT_TRUE(Contains(TakeOutput(), "[+0 xp]"));
}

TEST_F(LocksTest, NoPicks) {
  Lockpicks = 0;
  // Set beforehand to show that Lockpicking clears it even when it turns the player away; a stale
  // 1 would pass for an opened lock.
  Unlocked = 1;
  Lockpicking();
  EXPECT_EQ(Unlocked, 0);
  EXPECT_TRUE(Contains(TakeOutput(), "[you don't have any lockpicks]"));
  EXPECT_TRUE(sound_->played.empty());
}

TEST_F(LocksTest, BashRule) {
  struct Case {
    std::string name;
    int damage, dura, durable;
    // With Durable at 0 there is one roll, the force of the blow. With Durable above 0 a wear roll
    // comes first: 1 spares the weapon and 0 costs a point. Refused bashes roll nothing.
    std::vector<int> rolls;
    int lock;
    BashOutcome outcome;
    int dura_after;
  };
  // The lock breaks when the force reaches its level: 49 against 49 breaks it, 10 against 49 does
  // not. A weapon without durability is refused before its damage is looked at, and a refusal
  // costs no durability.
  const Case cases[] = {
      {"", 5, 0, 0, {}, 0, BashOutcome::kNoWeapon, 0},
      {"Pipe", 5, 0, 0, {}, 0, BashOutcome::kNoWeapon, 0},
      {"Pipe", 0, 3, 0, {}, 0, BashOutcome::kNoDamage, 3},
      {"Pipe", 1, 3, 0, {0}, 0, BashOutcome::kBroken, 2},
      {"Pipe", 1, 3, 0, {0}, 1, BashOutcome::kHeld, 2},
      {"Pipe", 50, 3, 3, {1, 49}, 49, BashOutcome::kBroken, 3},
      {"Pipe", 50, 3, 3, {0, 10}, 49, BashOutcome::kHeld, 2},
  };
  for (const Case& c : cases) {
    pWeaponName = c.name;
    pWeaponDamage = c.damage;
    pWeaponDuraLive = c.dura;
    Durable = c.durable;
    LockLevel = c.lock;
    Unlocked = 0;
    ScriptCombatRolls(c.rolls);
    EXPECT_EQ(BashLock(), c.outcome) << c.name << c.damage << " " << c.lock;
    EXPECT_EQ(pWeaponDuraLive, c.dura_after);
    EXPECT_EQ(Unlocked, c.outcome == BashOutcome::kBroken ? 1 : 0);
  }
  const std::string out = TakeOutput();
  EXPECT_TRUE(Contains(out, "You have no weapon to bash the lock with\n"));
  EXPECT_TRUE(Contains(out, "Your weapon is broken\n"));
}

TEST_F(LocksTest, LockScreen) {
  LockLevel = 30;
  LockType = "[Easy Lock]";
  LockDesc = "you come a room marked 'Vault'";
  // Names the picture above the menu, where it appears in capitals.
  MerchantName = "Vault";
  Lockpicks = 1;
  player_Lock = 40;
  pWeaponName = "Pipe";
  pWeaponDamage = 10;
  pWeaponDuraLive = 5;
  Randomiser1 = 7;
  // A word and a 3 are refused; a bash that holds; the pick menu and back;
  // a single pick that opens the lock.
  SetInput("bash\n3\n1\n2\n0\n2\n2\n");
  // The bash takes the 2, which is below level 30, so the lock holds and the durability drops from
  // 5 to 4. The pick takes 0 for the lock and 20 for the player.
  ScriptCombatRolls({2, 0, 20});
  LockPlayer();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Contains(out, "you come a room marked 'Vault' [Easy Lock] (Current Lockpicks 1)\n"
                            "             .----VAULT----.\n"));
  EXPECT_TRUE(Contains(out, "\n1) Bash the lock\n2) Pick the lock\n\n0) Move on\n"
                            "[ERROR: PLEASE ENTER BETWEEN 0 AND 2]\n[ERROR: PLEASE ENTER BETWEEN 0 AND 2]\n"));
  EXPECT_TRUE(Contains(out, "1) Autopick\n2) Pick the lock\n\n0) Go Back\n"));
  EXPECT_EQ(Unlocked, 1);
  EXPECT_EQ(pWeaponDuraLive, 4);
  EXPECT_TRUE(MerchantName.empty());
  EXPECT_EQ(Randomiser1, 0);
}

TEST_F(LocksTest, LockScreenWithoutPictureAndMovingOn) {
  LockLevel = 30;
  LockType = "[Easy Lock]";
  LockDesc = "you come across a locked crate";
  MerchantName = "Rusty Bill the One-Eyed";
  SetInput("0\n");
  LockPlayer();
  std::string out = TakeOutput();
  EXPECT_FALSE(Contains(out, "----."));
  EXPECT_EQ(Unlocked, 0);
  EXPECT_TRUE(MerchantName.empty());
  // Turns pictures off altogether. MerchantName has to be set again because leaving the screen
  // cleared it.
  AsciiGone = 1;
  MerchantName = "Armory";
  SetInput("0\n");
  LockPlayer();
  out = TakeOutput();
  EXPECT_FALSE(Contains(out, "ARMORY"));
  EXPECT_TRUE(Contains(out, "1) Bash the lock"));
}

}  // namespace
}  // namespace vh
