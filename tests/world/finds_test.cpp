/*
 * Plays the find encounters one at a time, such as coins, shells, weapons, lockpicks, a crate and
 * vials, with the dice and the typed answers fixed beforehand. The encounters read and write
 * shared globals, so a case sets its state, scripts its rolls and queues its input before the
 * call, then checks the globals, the printed text and, for loot, the items left in the loot file.
 * Region starts at 1 and drops to 0 once the area is used up. A death arrives as a LifeOver
 * exception, with its cause in Op_Name. Each ScriptRolls pair is the size of a roll and the result
 * it gives.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "combat/combat_roll.h"
#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "items/state.h"
#include "support/game_fixture.h"
#include "world/encounter_fixture.h"
#include "world/encounters.h"
#include "world/loot_pile.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::Shows;

// Combat rolls have their own script beside the encounter rolls, so this fixture clears it on
// teardown; a blow or lock roll left unused by one test would otherwise reach the next.
class FindsTest : public test::EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    InDesert();
  }
  // The player and region of every case (again after a death's reset).
  static void InDesert() { InRegion("Cinder Flats", "Desert"); }
  void TearDown() override {
    ScriptCombatRolls({});
    EncounterTest::TearDown();
  }
  // A player no raider can hurt or outlast, with answers for every turn.
  void Overwhelming(const std::string& before) {
    player_Hp = player_Hp_Max = 100'000'000;
    player_Str = 1'000'000;
    player_Agi = 30'000;
    // `before` answers the encounter's own menus and the sixty "1" lines are attacks. The fight's
    // rolls are not scripted, so its length is unknown and the surplus covers it.
    std::string typed = before;
    for (int n = 0; n < 60; ++n) typed += "1\n";
    SetInput(typed);
  }
};

TEST_F(FindsTest, BoilingCoinAtLevelNineOrInAHellzone) {
  struct Case {
    const char* subtype;
    int level;
    int hp;
    bool dies;
  };
  // Level 9 and the Hellzone subtype each bring the boiling coin without a scripted roll, even at
  // level 2. The burn costs 5: 50 health becomes 45, while 5 becomes 0 and kills. The deadly row
  // stays last because a death resets the player and this loop does not call InDesert again.
  const Case cases[] = {{"", 9, 50, false}, {"Hellzone", 2, 50, false}, {"", 9, 5, true}};
  for (const Case& c : cases) {
    RegionSubtype = c.subtype;
    RegionLevel = c.level;
    player_Hp = c.hp;
    Region = 1;
    // The "1" picks the coin up and the blank line answers the wait that follows.
    SetInput("1\n\n");
    if (c.dies) {
      EXPECT_THROW(OldCoins(), LifeOver);
      EXPECT_EQ(Op_Name, "a scoldingly hot coin");
      EXPECT_TRUE(Shows(TakeOutput(), "The coin is boiling and you scold your skin on it, the wound kills you\n"));
    } else {
      OldCoins();
      EXPECT_EQ(player_Hp, c.hp - 5);
      EXPECT_EQ(Region, 0);
      const std::string out = TakeOutput();
      EXPECT_TRUE(Shows(out, "you notice an old coin on the ground, it has a bubble on it\n\n1) Pick it up\n"));
      EXPECT_TRUE(Shows(out, "The coin is boiling and you scold your skin on it\n[-5hp]\n"));
    }
  }
}

TEST_F(FindsTest, CoinPileAndItsMousetrap) {
  struct Case {
    const char* subtype;
    int trap_roll;
    bool trapped;
  };
  // The mousetrap needs both the Trap subtype and a roll of 0. The last row shows that the roll is
  // drawn outside Trap regions too: its 0 is used up and ignored, and the following 4 still makes
  // 6 coins. A sprung trap gives $2, costs 5 health and skips the count.
  const Case cases[] = {{"Trap", 0, true}, {"Trap", 3, false}, {"", 0, false}};
  for (const Case& c : cases) {
    RegionSubtype = c.subtype;
    player_Hp = 50;
    player_Money = 0.0f;
    xp = 0;
    Region = 1;
    // The pile (0), the mousetrap roll, then the count roll of a plain take.
    test::ScriptRolls({{3, 0}, {9, c.trap_roll}, {9, 4}});
    SetInput("1\n\n");
    OldCoins();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "you find a pile of rusty old coins in the sand\n\n1) Pick them up\n2) Move on\n"));
    if (c.trapped) {
      EXPECT_EQ(player_Hp, 45);
      EXPECT_FLOAT_EQ(player_Money, 2.0f);
      EXPECT_TRUE(Shows(out, "[- 5HP]\n[+ $2]\n"));
    } else {
      EXPECT_EQ(player_Hp, 50);
      EXPECT_FLOAT_EQ(player_Money, 6.0f);
      EXPECT_EQ(xp, 10);
      EXPECT_TRUE(Shows(out, "you take the 6 coins\n[+ $6]\n[+10 xp]\n"));
    }
    EXPECT_EQ(Region, 0);
  }
}

// The mousetrap's cut kills a player with 5 health or less, pile or single
// coin.
TEST_F(FindsTest, AMousetrapCoinCanKill) {
  struct Case {
    int kind;  // 0 the pile, 1 the single coin
    const char* opening;
  };
  for (const Case& c : {Case{0, "The coin pile is"}, Case{1, "The coin was"}}) {
    // The first row ends in a death, which resets the player and region, so the second has to set
    // them up again.
    InDesert();
    RegionSubtype = "Trap";
    player_Hp = 5;
    // Cleared so that the cause left by the first death cannot satisfy the second row's check.
    Op_Name.clear();
    test::ScriptRolls({{3, c.kind}, {9, 0}});
    SetInput("1\n\n");
    EXPECT_THROW(OldCoins(), LifeOver) << c.opening;
    EXPECT_EQ(Op_Name, "a mousetrap coin");
    EXPECT_TRUE(Shows(TakeOutput(), std::string(c.opening) +
                                        " a trap, it was inside a small hidden mousetrap like device, you cut your "
                                        "hand and soon sharp pains shoot through your body, you die\n"))
        << c.opening;
  }
}

TEST_F(FindsTest, SpoiledCoinOffersTheRockOnlyToTheClever) {
  RegionType = "Mountains";
  // 49 and 50 sit on either side of the intelligence the option asks for. The same "1" is typed
  // both times; at 49 it must earn nothing, yet the area is still used up.
  for (int intelligence : {49, 50}) {
    player_Int = intelligence;
    Region = 1;
    xp = 0;
    player_Money = 0.0f;
    test::ScriptRolls({{3, 2}});
    SetInput("1\n\n");
    OldCoins();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "you find a single rusty old coin but it has been hammered into a thick rock by some cruel "
                           "trickster\n"));
    // Comparing the two booleans checks both directions: the option is present at 50 and absent at
    // 49.
    EXPECT_EQ(Shows(out, "1) Crack the rock and get the coin [50 Intelligence]\n0) Move on\n"), intelligence == 50);
    EXPECT_EQ(xp, intelligence == 50 ? 10 : 0);
    EXPECT_FLOAT_EQ(player_Money, intelligence == 50 ? 1.0f : 0.0f);
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(FindsTest, LiveBullets) {
  struct Case {
    int magnet;
    int roll;
    int ammo;
    int xp;
  };
  // 47 and 48 are the edge between an empty screen and a single shell worth 2 xp. The last row has
  // AmmoMagnet at 3 and a roll of 49, giving 6 ammo and 16 xp.
  const Case cases[] = {{0, 47, 0, 0}, {0, 48, 1, 2}, {3, 49, 6, 16}};
  for (const Case& c : cases) {
    AmmoMagnet = c.magnet;
    Ammo = 0;
    xp = 0;
    Region = 1;
    test::ScriptRolls({{50, c.roll}});
    SetInput("1\n\n");
    LiveBullets();
    EXPECT_EQ(Ammo, c.ammo);
    EXPECT_EQ(xp, c.xp);
    EXPECT_EQ(Region, 0);  // the empty screen uses its area too
  }
  // The output is not taken inside the loop, so it holds all three rows; the line looked for
  // belongs to the last one.
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you gather the shells and move on\n[+6 Ammo]\n[+16 xp]\n"));
}

TEST_F(FindsTest, HellzoneShellsExplode) {
  RegionSubtype = "Hellzone";
  player_Hp = 50;
  // Maximum health of 3 cannot lose the full 5, so it stops at 1 although the screen still says
  // -5. Current health only loses its 15, from 50 to 35, and is not cut down to the new maximum.
  player_Hp_Max = 3;
  SetInput("1\n\n");
  LiveBullets();
  EXPECT_EQ(player_Hp, 35);
  EXPECT_EQ(player_Hp_Max, 1);
  EXPECT_TRUE(Shows(TakeOutput(), "burning you\n[-15 hp]\n[-5 max hp]\n"));
  // Exactly the blast's damage: health of 0 already counts as death.
  player_Hp = 15;
  Region = 1;
  SetInput("1\n\n");
  EXPECT_THROW(LiveBullets(), LifeOver);
  EXPECT_EQ(Op_Name, "exploding bullet trap");
}

TEST_F(FindsTest, WeaponPileTrapKills) {
  player_Hp = 30;
  // The pile, the trap check of a Trap region, a heavy hit.
  RegionSubtype = "Trap";
  // A 9 on the roll of 10 is a hit of 30, which takes exactly the health the player has.
  test::ScriptRolls({{5, 0}, {2, 0}, {10, 9}});
  SetInput("1\n\n");
  EXPECT_THROW(WeaponsOnTheFloor(), LifeOver);
  EXPECT_EQ(Op_Name, "Exploding Weapon Pile Trap");
  EXPECT_TRUE(Shows(TakeOutput(), "the weapon pile explodes into pieces, you are killed instantly\n[-30 HP]\n"));
}

TEST_F(FindsTest, WeaponsAreLootedAsWeapons) {
  struct Case {
    int find;
    int looter;
    const char* shown;
    size_t weapons;
  };
  // Looter enlarges the pile, from 5 weapons to 8 with Looter at 3, but the last row shows a
  // single weapon staying single with the same skill.
  const Case cases[] = {
      {0, 0, "you notice a pile of weapons on the floor\n\n1) Loot them\n2) Move on\n", 5},
      {0, 3, "you notice a pile of weapons on the floor\n\n1) Loot them\n2) Move on\n", 8},
      {1, 0, "you notice a pair of weapons on the floor\n\n1) Loot them\n2) Move on\n", 2},
      {3, 3, "you notice a weapon on the floor\n\n1) Loot it\n2) Move on\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Looter = c.looter;
    // Set to a different value first, so the 2 checked below must come from this encounter.
    LootType = 0;
    Region = 1;
    test::ScriptRolls({{5, c.find}, {10, 4}});
    SetInput("1\n0\n");  // loot it, then leave the loot screen
    WeaponsOnTheFloor();
    EXPECT_EQ(LootType, 2);
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_TRUE(Shows(out, "[" + std::to_string(c.weapons) + " items]\n")) << out;
    const std::vector<Item> pile = test::LootPile();
    EXPECT_EQ(pile.size(), c.weapons);
    // Equal to the size of the pile, so nothing but weapons was dropped.
    EXPECT_EQ(test::CountOfKind(pile, kWeaponItem), static_cast<int>(c.weapons));
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(FindsTest, LockpickStash) {
  Lockpicks = 2;
  // The 4 on the roll of 15 makes a stash of 7, added to the 2 picks already held.
  test::ScriptRolls({{6, 1}, {15, 4}});
  SetInput("1\n\n");
  LockpickStash();
  EXPECT_EQ(Lockpicks, 9);
  EXPECT_TRUE(Shows(TakeOutput(), "You find a small stash of 7 lockpicks hidden in a little pouch\n"));
}

TEST_F(FindsTest, GuardianOfThePicks) {
  RegionSubtype = "Hellzone";
  Lockpicks = 0;
  // Keeps the xp of the kill from reaching a level-up in the middle of the typed answers.
  reqxp = INT_MAX;
  test::NextRandIs(0);
  Overwhelming("1\n");  // take the picks, then attack until he falls
  LockpickStash();
  const std::string out = TakeOutput();
  ASSERT_NE(Op_Name.find(" Guardian of the Picks"), std::string::npos);
  EXPECT_EQ(KillCount, 1);
  EXPECT_TRUE(Shows(out, "you killed the " + Op_Name + "\n")) << out;
  // He is a boss: his death is one of the special kills.
  EXPECT_EQ(SpecialKills, "Tess Killed " + Op_Name + " in Cinder Flats");
  const size_t at = out.find("with the guardian dead you find ");
  ASSERT_NE(at, std::string::npos) << out;
  // 32 is the length of the sentence searched for, so the text from there to the next space is the
  // printed number. Lockpicks began at 0 and must equal it.
  EXPECT_EQ(std::to_string(Lockpicks), out.substr(at + 32, out.find(' ', at + 32) - at - 32));
  EXPECT_GE(Lockpicks, 5);
  EXPECT_LE(Lockpicks, 29);
  EXPECT_EQ(Region, 0);
}

TEST_F(FindsTest, LockedCrateThatStaysLockedStillUsesTheArea) {
  ScriptCombatRolls({4});  // the lock's roll of 100
  SetInput("0\n");  // move on
  LockedCrate();
  EXPECT_EQ(LockDesc, "you come across a locked crate");
  EXPECT_EQ(Unlocked, 0);
  EXPECT_EQ(Region, 0);
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you come across a locked crate [Super Easy Lock] (Current Lockpicks 0)\n\n"
                         "1) Bash the lock\n2) Pick the lock\n\n0) Move on\n"))
      << out;
  EXPECT_FALSE(Shows(out, "Inside the crate"));
  // No roll left over means the lock really was rolled, not just described.
  EXPECT_EQ(ScriptedRollsLeft(), 0);
}

TEST_F(FindsTest, BashedCrateHoldsAFewThings) {
  pWeaponName = "Pipe";
  pWeaponDamage = 100;
  pWeaponDura = pWeaponDuraLive = 10;
  ScriptCombatRolls({4, 50});  // the lock at level 4, a blow of 50 breaks it
  // Inside: R 3, then a roll of 4 (3 + 1 + Looter) that gives 1: 3 items.
  test::ScriptRolls({{8, 3}, {4, 1}});
  SetInput("1\n0\n");  // bash, then leave the loot screen
  LockedCrate();
  EXPECT_EQ(Unlocked, 1);
  // The single blow wears the weapon by one point.
  EXPECT_EQ(pWeaponDuraLive, 9);
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "[You break the lock]\nInside the crate you find a few things\n")) << out;
  // 0 is the mixed loot of a crate, unlike the 2 of the weapon finds and the 7 of the vials.
  EXPECT_EQ(LootType, 0);
  EXPECT_EQ(test::LootPile().size(), 3u);
  EXPECT_TRUE(Shows(out, "[3 items]\n")) << out;
  EXPECT_EQ(Region, 0);
  EXPECT_EQ(ScriptedRollsLeft(), 0);
}

TEST_F(FindsTest, GlassVials) {
  struct Case {
    const char* subtype;
    int roll;
    int crate;  // the crate's roll of Looter + 5 (-1: no crate)
    const char* shown;
    int loot_type;
    size_t vials;  // left in the pile after the loot screen is left at once
  };
  // Crate rolls of 2 and 4 give 4 and 6 vials. Roll 3 brings the scientist in a plain region but
  // only empty vials in Nomans, which is why that row has no crate roll.
  const Case cases[] = {
      {"", 6, -1, "You find a pile of empty glass vials\n", 0, 0},
      {"", 1, -1, "You find a pile of empty glass vials, and in the pile you find a full one\n", 7, 1},
      {"Dead", 2, -1, "You find a pile of empty glass vials\n", 0, 0},
      {"Nomans", 3, -1, "You find a pile of empty glass vials\n", 0, 0},
      {"", 3, 2,
       "you find a pile of empty vials and nearby an Mutated Mad Scientist who charges out at you screaming 'keep "
       "away from my vials you swine'\n",
       7, 4},
      {"", 4, 4, "among the pile you find a small crate with 6 full vials left over\n", 7, 6},
  };
  reqxp = INT_MAX;
  player_Str = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.roll) + " " + c.subtype);
    RegionSubtype = c.subtype;
    LootType = 0;
    Region = 1;
    // Emptied for each row, since a find without loot would otherwise be judged by the previous
    // row's vials.
    WriteFile("Loot.txt", "");
    if (c.crate < 0) {
      test::ScriptRolls({{8, c.roll}});
    } else {
      test::ScriptRolls({{8, c.roll}, {5, c.crate}});
    }
    const bool keeper = c.roll == 3 && c.crate >= 0;
    // The keeper (550 health) falls to one blow: a hit, no critical, 549 + 1.
    if (keeper) ScriptCombatRolls({1, 1, 549});
    // The fight's one attack; the loot screen left at once; nothing else
    // but the Enter wait.
    SetInput(std::string(keeper ? "1\n" : "") + (c.vials > 0 ? "0\n" : "\n"));
    GlassVials();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_EQ(LootType, c.loot_type);
    const std::vector<Item> pile = test::LootPile();
    EXPECT_EQ(pile.size(), c.vials);
    EXPECT_EQ(test::CountOfKind(pile, kVialItem), static_cast<int>(c.vials));
    if (keeper) {
      EXPECT_TRUE(Shows(out, "you killed the Mutated Mad Scientist\n"));
      EXPECT_TRUE(Shows(out, "with the mad man dealt with you turn your attention to a crate full of vials near by\n"
                             "There are 4 vials in total\n"))
          << out;
    }
    EXPECT_EQ(Region, 0);
    // Fails if the crate roll or one of the keeper's combat rolls was not drawn.
    EXPECT_EQ(ScriptedRollsLeft(), 0);
  }
}

}  // namespace
}  // namespace vh
