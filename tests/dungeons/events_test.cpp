/*
 * Drives the random events of a dungeon with fixed dice. ScriptCombatRolls queues the numbers: for
 * DungeonEncounters the first picks the event and the following ones settle its details in the
 * order the event asks for them, while rolls beyond the script are free. SetInput answers the
 * prompts, and the tests then compare the printed text, the changed globals and the lines written
 * to the loot file. Since the events share those globals, the fixture sets up a known cave with
 * two rats before each test, and a test changes only what its event depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/combat_roll.h"
#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "dungeons/dungeons.h"
#include "dungeons/events.h"
#include "inventory/state.h"
#include "items/item_line.h"
#include "items/state.h"
#include "platform/files.h"
#include "player/game_reset.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

using test::Shows;

// An event that pauses at its end prints this text, so including it in an expected string also
// checks that the pause comes last.
const std::string kWait = "Press any key to continue . . . \n";

// Sets a level 1 desert region and a cave of type 3 with size 3 and two occupants. Expected
// results below count from these numbers, so changing one here changes sums such as a size of 4
// after one room is added.
class DungeonEventsTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Region = 1;
    RegionName = "Ashfall Reach";
    RegionType = "Desert";
    RegionLevel = 1;
    DungeonName = "Cave";
    DungeonType = 3;
    DungeonSize = 3;
    DungeonPop = 2;
    DungeonRun = 1;
    Op_Name = "Rat";
    Op_Hp = 10;
    Op_Str = 10;
    Op_Agi = 4;
    Op_xp = 20;
    pWeaponName = "Iron Bar";
    pWeaponDamage = 5;
    pWeaponDura = 50;
    pWeaponDuraLive = 50;
  }
  void TearDown() override {
    // Unused scripted rolls would otherwise be waiting for the next test that rolls, so the queue
    // is emptied first.
    ScriptCombatRolls({});
    GameTest::TearDown();
  }
  // Reads back the items a room has laid out, one text line for each, which lets a test check both
  // their number and their exact fields.
  std::vector<std::string> LootLines() {
    std::vector<std::string> lines;
    platform::ReadRecordLines(kLootFileName, lines);
    return lines;
  }
  const char* kLootFileName = "Loot.txt";
};

TEST_F(DungeonEventsTest, EmptyRollsShowNothing) {
  // These event numbers have no effect even in a cave with occupants. Number 27 serves the
  // explorer tests as a filler for areas where nothing should happen.
  for (int roll : {27, 28, 32, 36, 37, 38, 39, 40, 41}) {
    ScriptCombatRolls({roll});
    DungeonEncounters();
    EXPECT_EQ(TakeOutput(), "") << roll;
  }
}

TEST_F(DungeonEventsTest, EventsOfAnotherFamilyOrRegionShowNothing) {
  struct Case {
    int roll;
    int type;
    const char* subtype;
    int level;
  };
  // The ore events and the pool outside mines and sewers, the falling rock in
  // a ruin, the family rooms elsewhere, the adventurers where nobody lives,
  // the merchant in a dangerous region, the factory events without product.
  const Case cases[] = {
      {8, 3, "", 1},  {9, 3, "", 1},  {14, 3, "", 1},  {19, 2, "", 1}, {16, 3, "", 1},
      {21, 6, "", 1}, {22, 12, "", 1}, {25, 9, "", 1}, {29, 12, "", 1}, {15, 3, "Dead", 1},
      {23, 3, "", 7}, {30, 14, "", 1}, {31, 14, "", 1}, {34, 14, "", 1}, {35, 14, "", 1},
  };
  // Each row sets the type, subtype and level anew because the globals carry over from the row
  // before. Roll 19 is silent here in type 2, yet in type 3 it drops the rock that kills in the
  // trap test.
  for (const Case& c : cases) {
    DungeonType = c.type;
    RegionSubtype = c.subtype;
    RegionLevel = c.level;
    FactoryItem.clear();
    ScriptCombatRolls({c.roll, 0});
    DungeonEncounters();
    EXPECT_EQ(TakeOutput(), "") << c.roll;
  }
}

TEST_F(DungeonEventsTest, Finds) {
  // The rows run one after another on the same state, so the checks after the loop see their sum:
  // 7 and 1 make 8 gold, and the size goes from 3 to 4. The pile and the lockpicks come out 3
  // above their roll: 4 gives 7 and 9 gives 12.
  struct Case {
    int type;
    std::vector<int> rolls;
    std::string shown;
  };
  player_Int = 5;
  DungeonOre = 3;
  OreName = "Gold";
  const Case cases[] = {
      {4, {8, 4}, "You find a pile of 7 Gold ore on the ground\n" + kWait},
      {4, {9}, "You find a piece of ore on the ground\n" + kWait},
      {3, {5, 1, 0}, "you notice there is a hidden hatch\n[+1 Dungeon Size]\n[+50 xp]\n" + kWait},
      {3, {11, 9}, "you find a small pile of 12 lockpicks on top of some rubble\n[+12 Lockpicks]\n" + kWait},
      {3, {4}, "you notice two of the Rat's fighting, one of them gets the upper hand and kills it's opponent\n"
               "[-1 Rat]\n" + kWait},
  };
  for (const Case& c : cases) {
    DungeonType = c.type;
    ScriptCombatRolls(c.rolls);
    DungeonEncounters();
    EXPECT_EQ(TakeOutput(), c.shown);
  }
  EXPECT_EQ(GoldQuant, 8);
  EXPECT_EQ(DungeonSize, 4);
  EXPECT_EQ(xp, 50);
  EXPECT_EQ(Lockpicks, 12);
  EXPECT_EQ(DungeonPop, 1);
}

TEST_F(DungeonEventsTest, TheAlarmNeedsSomebodyLeft) {
  ScriptCombatRolls({20, 0});
  DungeonEncounters();
  EXPECT_EQ(TakeOutput(), "An alarm goes off in the distance setting everything into frenzy\n" + kWait);
  // Strength and health go from 10 to 13 and agility from 4 to 5, as 1.3 times the value cut to a
  // whole number gives; the experience goes from 20 to 60.
  EXPECT_EQ(Op_Str, 13);
  EXPECT_EQ(Op_Hp, 13);
  EXPECT_EQ(Op_Agi, 5);
  EXPECT_EQ(Op_xp, 60);
  EXPECT_EQ(Op_Name, "Frenzied Rat");
  // The same rolls are silent once nobody is left, so the alarm depends on the population and not
  // on the dice alone.
  DungeonPop = 0;
  ScriptCombatRolls({20, 0});
  DungeonEncounters();
  EXPECT_EQ(TakeOutput(), "");
}

TEST_F(DungeonEventsTest, TrapsWithAndWithoutACause) {
  player_Hp = 10;
  // The damage is one above the roll: 3 takes 4 health, leaving 6 of 10. The glass below takes 10
  // for a roll of 9, which turns 5 into -5.
  ScriptCombatRolls({2, 3});
  DungeonEncounters();
  EXPECT_EQ(TakeOutput(), "you get caught in a makeshift wooden trap, it stings but you carry on.\n[-4 hp]\n" + kWait);
  EXPECT_EQ(player_Hp, 6);

  // The glass shard kills without a cause: the grave names whoever Op_Name
  // holds, and the next header ends the life.
  player_Hp = 5;
  ScriptCombatRolls({18, 9});
  DungeonEncounters();
  EXPECT_EQ(TakeOutput(),
            "you catch your skin on a shard of glass, the wound bleeds profusely and you fall dead.\n" + kWait);
  EXPECT_EQ(player_Hp, -5);
  EXPECT_EQ(Op_Name, "Rat");
  // The fatal event itself returned normally, so a caller learns of this death only when the
  // header is drawn.
  EXPECT_THROW(DungeonMenu(), LifeOver);

  // Each further death begins a new life and then sets what the next trap needs, as the last one
  // left the health below zero.
  ResetToStart();
  Region = 1;
  DungeonType = 3;
  player_Hp = 5;
  ScriptCombatRolls({19, 0});
  EXPECT_THROW(DungeonEncounters(), LifeOver);
  EXPECT_EQ(Op_Name, "Falling rock");

  ResetToStart();
  Region = 1;
  // The same roll that merely stung at 10 health now takes 4 from 3. This trap puts its own name
  // into Op_Name and throws from inside the event.
  player_Hp = 3;
  ScriptCombatRolls({2, 3});
  EXPECT_THROW(DungeonEncounters(), LifeOver);
  EXPECT_EQ(Op_Name, "Wooden Trap");
}

TEST_F(DungeonEventsTest, LockedDoorThatOpensOntoOneMoreRoom) {
  // Door: base 0, lock roll 0, the blow 0 (breaks a lock of level 0), outcome 2, one more occupant.
  ScriptCombatRolls({12, 0, 0, 0, 2, 1});
  // The 1 chooses the blow, which works without any lockpicks because the scripted lock is of the
  // lowest level. The last roll of 1 then raises the population from 2 to 3.
  SetInput("1\n");
  DungeonEncounters();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you come across a locked door [Super Easy Lock] (Current Lockpicks 0)\n")) << out;
  EXPECT_TRUE(Shows(out, "[You break the lock]\nwith the door open you prepare to head into the next room\n"
                         "[+1 Dungeon Size]\n[+1 Dungeon Population]\n" + kWait));
  EXPECT_EQ(DungeonSize, 4);
  EXPECT_EQ(DungeonPop, 3);
}

TEST_F(DungeonEventsTest, TheVault) {
  // Base 0, lock roll 0, the blow, then untouched (1) with 14 + 12 bars.
  ScriptCombatRolls({0, 0, 0, 1, 14});
  SetInput("1\n0\n");
  // Called directly, so the script has no event number in front and starts with the lock.
  dungeon::Vault();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "[You break the lock]\n             .-----VAULT-----.\n")) << out;
  EXPECT_TRUE(Shows(out, "Upon entering the room you see that it is untouched, the Vault is loaded with pure gold bars\n" +
                             kWait));
  const std::vector<std::string> lines = LootLines();
  // The bars are the roll plus 12, here 14 + 12 = 26, each written as a line of its own.
  ASSERT_EQ(lines.size(), 26u);
  for (const std::string& text : lines) {
    EXPECT_EQ(text, "Pristine Gold Bar.3.6000.1.10.0.A thick and heavy gold bar, it is in pristine condition");
    const Item bar = ReadItemLine(text);
    EXPECT_EQ(bar.type, kMiscItem);
    EXPECT_EQ(bar.value, 6000);
  }
  EXPECT_EQ(LootType, 3);

  // Plundered, without pictures: 2 + 3 bars, the note and the texts still shown.
  AsciiGone = 1;
  ScriptCombatRolls({0, 0, 0, 3, 3});
  SetInput("1\n0\n");
  dungeon::Vault();
  out = TakeOutput();
  EXPECT_FALSE(Shows(out, "VAULT"));
  EXPECT_TRUE(Shows(out, "[You break the lock]\nUpon entering the room you see that most of it's contents has been "
                         "plundered, there are however still a few gold bars left\n"));
  // Five lines and not 31: the plundered vault replaces the earlier loot instead of adding to it.
  EXPECT_EQ(LootLines().size(), 5u);

  // Emptied: nothing is written.
  ScriptCombatRolls({0, 0, 0, 0});
  SetInput("1\n");
  dungeon::Vault();
  EXPECT_TRUE(Shows(TakeOutput(), "Upon entering the room you notice that everything has been taken\n" + kWait));
  // The count is still that of the plundered vault, because an emptied one leaves the file
  // untouched.
  EXPECT_EQ(LootLines().size(), 5u);
}

TEST_F(DungeonEventsTest, AMedicalBayLeftShutKeepsItsMedicalRequest) {
  DungeonType = 6;
  ScriptCombatRolls({25, 0, 0});
  SetInput("0\n");
  DungeonEncounters();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you come a room marked 'Med Bay' [Super Easy Lock]")) << out;
  // The loot request is made before the door is tried, and refusing the door does not take it
  // back. Unlocked is what tells that the room stayed shut.
  EXPECT_EQ(ForceMisc, 6);
  EXPECT_EQ(LootType, 3);
  EXPECT_EQ(Unlocked, 0);
}

TEST_F(DungeonEventsTest, AnOpenedRoomShowsItsOpenDoor) {
  DungeonType = 12;
  // Base 0, lock roll 0, the blow, then empty (0).
  ScriptCombatRolls({21, 0, 0, 0, 0});
  SetInput("1\n");
  DungeonEncounters();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "[You break the lock]\n             .-----ARMORY----.\n")) << out;
  EXPECT_TRUE(Shows(out, "::::"));
  EXPECT_TRUE(Shows(out, "Upon entering the room you notice that all of the weapons have been taken and barely even dust "
                         "remains\n" + kWait));
  // The kind of loot is set even though this room turned out empty.
  EXPECT_EQ(LootType, 2);
}

TEST_F(DungeonEventsTest, TheMerchantLeavesTheOccupantAsItWas) {
  for (const char* subtype : {"Nomans", ""}) {
    RegionSubtype = subtype;
    Op_Name = "Frenzied Rat";
    Op_Hp = 33;
    Op_Str = 12;
    Op_Agi = 6;
    Op_xp = 77;
    // A marker that cannot be the occupant's name. Finding "Frenzied Rat" here afterwards shows
    // that the event stored the name, with or without a merchant.
    TempOp = "someone else";
    // Only the event is scripted. The merchant's stock and prices roll freely, which is why the
    // checks after the loop are ranges.
    ScriptCombatRolls({23});
    SetInput("4\n");  // the merchant, where one comes, is walked past
    DungeonEncounters();
    EXPECT_EQ(Op_Name, "Frenzied Rat") << subtype;
    EXPECT_EQ(Op_Hp, 33) << subtype;
    EXPECT_EQ(Op_Str, 12) << subtype;
    EXPECT_EQ(Op_Agi, 6) << subtype;
    EXPECT_EQ(Op_xp, 77) << subtype;
    EXPECT_EQ(TempOp, "Frenzied Rat") << subtype;
  }
  EXPECT_EQ(MerchantSuffix, " Merchant");
  // The last nine characters are the suffix with its leading blank.
  EXPECT_EQ(MerchantName.substr(MerchantName.size() - 9), " Merchant");
  // A stock of 3 to 15 lines (19 for the personality that carries more).
  const std::string stock = ReadFile("Loot.txt");
  const long lines = std::count(stock.begin(), stock.end(), '\n');
  EXPECT_GE(lines, 3);
  EXPECT_LE(lines, 19);
  // The factor before the personality is at most 4.5; a personality adds up
  // to 2.
  EXPECT_GE(MerchantMulti, 0.0f);
  EXPECT_LE(MerchantMulti, 6.5f);
}

TEST_F(DungeonEventsTest, ACultHallCrateNeverYieldsFactoryGoods) {
  struct Case {
    int type;
    int loot_type;
  };
  // Both types are expected to leave LootFactoryItem empty although FactoryItem holds a product;
  // they differ in the kind of loot, 0 against 3.
  for (const Case& c : {Case{10, 0}, Case{14, 3}}) {
    DungeonType = c.type;
    FactoryItem = "Toy";
    // Base 0, lock roll 0, the blow, "something" (1), one item.
    ScriptCombatRolls({17, 0, 0, 0, 1, 0});
    SetInput("1\n0\n");
    DungeonEncounters();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "[You break the lock]\nInside the crate you find something\n")) << out;
    EXPECT_EQ(LootType, c.loot_type) << c.type;
    EXPECT_EQ(LootFactoryItem, "") << c.type;
  }
}

TEST_F(DungeonEventsTest, RaiderAdventurersClearThePlace) {
  // Health and strength this high let the player win whatever the free rolls bring.
  player_Hp = 100000;
  player_Str = 100000;
  DungeonPop = 4;
  // Adventurers (15), the roll of 50, then 3 of them; the fights roll freely.
  ScriptCombatRolls({15, 0, 0});
  std::string answers;
  // The number of prompts depends on the fights, so there are far more answers than needed;
  // running out would end the test with InputEnded.
  for (int n = 0; n < 500; ++n) answers += "1\n";
  SetInput(answers);
  DungeonEncounters();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "claiming the Cave as their own, there are 3 raider adventurers and they are coming for you\n"));
  EXPECT_TRUE(Shows(out, "With the raiders dealt with the place is cleared\n")) << out.substr(out.size() - 500);
  // The four original occupants are gone along with the three raiders, whose own count is kept in
  // EncounterPop.
  EXPECT_EQ(DungeonPop, 0);
  EXPECT_EQ(EncounterPop, 0);
}

}  // namespace
}  // namespace vh
