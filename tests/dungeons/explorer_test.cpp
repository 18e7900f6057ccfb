/*
 * Plays whole dungeons through DungeonExplorer and checks the way from entry to reward. An
 * ordinary area takes a roll for its phrase and one for its kind, then asks whether to go on (1),
 * flee (2) or open the inventory (3); going on takes a roll for the event. When no areas are left,
 * the remaining occupants charge, a boss may come, and the reward is given before the experience.
 * The tests script these rolls and answers in exactly that order, and several check with
 * ScriptedRollsLeft that none was skipped.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "combat/combat_roll.h"
#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "dungeons/dungeons.h"
#include "dungeons/steps.h"
#include "player/game_reset.h"
#include "settlements/state.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

using test::Shows;

// Provides the region and a weak rat but no dungeon, since each test describes its own with
// Dungeon().
class DungeonExplorerTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Region = 1;
    RegionName = "Ashfall Reach";
    RegionType = "Desert";
    RegionLevel = 1;
    Op_Name = "Rat";
    Op_Hp = 10;
    Op_Str = 2;
    Op_Agi = 2;
  }
  void TearDown() override {
    // Leftover rolls must not reach the next test, where they would be taken as its first area.
    ScriptCombatRolls({});
    GameTest::TearDown();
  }
  // Sets just these five globals. Flags such as CultDungeon, MonsterKnown or DungeonFlee keep
  // their values, so a test that depends on one sets it separately.
  void Dungeon(const char* name, int type, int size, int pop, int dungeon_xp) {
    DungeonName = name;
    DungeonType = type;
    DungeonSize = size;
    DungeonPop = pop;
    DungeonXp = dungeon_xp;
  }
};

TEST_F(DungeonExplorerTest, ExperienceRule) {
  // The dungeon's experience is multiplied by a fifth of the intelligence, cut to a whole number
  // but at least 1: 4 and 9 both pay 60, 12 pays 2 * 60 = 120 and 15 pays 180. At 1000 the factor
  // of 200 would overflow an int, so the amount is held at INT_MAX.
  struct Case {
    int intelligence, dungeon_xp, paid;
  };
  const Case cases[] = {
      {0, 60, 60}, {4, 60, 60}, {5, 60, 60}, {9, 60, 60}, {10, 60, 120}, {12, 60, 120}, {15, 60, 180},
      {1000, INT_MAX / 4, INT_MAX},
  };
  for (const Case& c : cases) {
    player_Int = c.intelligence;
    DungeonXp = c.dungeon_xp;
    // Starting at 7 shows that the pay is added and not assigned. With a pay of INT_MAX the sum is
    // capped as well, otherwise 7 more would overflow.
    xp = 7;
    dungeon::PayDungeonXp();
    EXPECT_EQ(TakeOutput(), "[+" + std::to_string(c.paid) + " xp]\n") << c.intelligence;
    EXPECT_EQ(xp, c.paid == INT_MAX ? INT_MAX : 7 + c.paid) << c.intelligence;
  }
}

// Rolls of an ordinary area: the tile phrase (0 fits every family), the area
// kind and the dungeon event (27 is one of the empty ones).
TEST_F(DungeonExplorerTest, FlightInTheSecondAreaPaysNothing) {
  Dungeon("Ruined House", 2, 5, 0, 30);
  // The first three rolls make the first area with its empty event. The second area uses only
  // phrase and kind, because the player flees at its prompt before an event is rolled.
  ScriptCombatRolls({0, 0, 27, 0, 1});
  SetInput("1\n2\n");
  DungeonExplorer();
  const std::string out = TakeOutput();
  // A dungeon of size 5 shows 4 areas left in its first area, so the current one is already taken
  // off when the header is drawn.
  EXPECT_TRUE(Shows(out, "       [Ruined House]\n4 Areas Left to clear\n")) << out;
  EXPECT_TRUE(Shows(out, "you pass through a narrow passageway, there is a terrible smell in the air\n"));
  EXPECT_TRUE(Shows(out, "3 Areas Left to clear\n"));
  EXPECT_TRUE(Shows(out, "you pass through a straight passageway, there is a terrible smell in the air\n"));
  EXPECT_TRUE(Shows(out, "You leave the Ruined House and return to the Ashfall Reach\n"));
  EXPECT_FALSE(Shows(out, "you have cleared"));
  // Fleeing also brings the size to 0, so an empty dungeon does not mean a cleared one;
  // DungeonFlee tells the two apart. Neither the experience nor the dungeon count moves.
  EXPECT_EQ(DungeonSize, 0);
  EXPECT_EQ(DungeonFlee, 1);
  EXPECT_EQ(DungeonRun, 0);
  EXPECT_EQ(DungeonCount, 0);
  EXPECT_EQ(xp, 0);
  EXPECT_EQ(Soundtrack, 3);
  EXPECT_EQ(ScriptedRollsLeft(), 0);
}

TEST_F(DungeonExplorerTest, ADruggedHeaderDoesNotUndoTheChoice) {
  Dungeon("Ruined House", 2, 1, 0, 30);
  // Randomiser carries the typed choice but also receives colour rolls, and a drugged player gets
  // a new colour with every coloured line. The choice has to be what remains there after
  // DungeonLive.
  Drugged = 1;
  DruggedCount = 50;
  for (int choice : {1, 2}) {
    SetInput(std::to_string(choice) + "\n");
    DungeonLive();
    EXPECT_EQ(Randomiser, choice);
  }
}

TEST_F(DungeonExplorerTest, UnknownOccupantsAreShownInWhiteUntilKnown) {
  Dungeon("Sewer", 1, 1, 3, 20);
  MonsterKnown = 0;
  DungeonMenu();
  // The separator follows directly, so the number of occupants is withheld along with their name.
  // Called by itself, the header shows DungeonSize as it stands, here 1.
  EXPECT_TRUE(Shows(TakeOutput(), "1 Areas Left to clear\n   Occupant Unknown ???\n" + std::string(78, '-')));
  MonsterKnown = 1;
  DungeonMenu();
  EXPECT_TRUE(Shows(TakeOutput(), "1 Areas Left to clear\n3 Rat's Left inside\n"));
}

TEST_F(DungeonExplorerTest, AreaMenuRejectsOtherNumbersAndTheInventoryDrawsTheAreaAgain) {
  Dungeon("Ruined House", 2, 1, 0, 30);
  // Tile 0, kind 1, then after "3" (inventory) the same area again, then flight.
  ScriptCombatRolls({0, 1});
  // 7 is out of range and x is no number, which gives the two error lines. Then 3 opens the
  // inventory, 0 leaves it and 2 flees.
  SetInput("7\nx\n3\n0\n2\n");
  DungeonExplorer();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "[ERROR: PLEASE ENTER BETWEEN 1 AND 3]\n[ERROR: PLEASE ENTER BETWEEN 1 AND 3]\n")) << out;
  const std::string area = "you pass through a straight passageway, there is a terrible smell in the air\n";
  const size_t first = out.find(area);
  ASSERT_NE(first, std::string::npos);
  // The same sentence appears a second time although only one pair of rolls was scripted: coming
  // back from the inventory repeats the area and does not draw a new one.
  EXPECT_NE(out.find(area, first + 1), std::string::npos);
  EXPECT_EQ(DungeonFlee, 1);
}

TEST_F(DungeonExplorerTest, ClearingPaysTheRewardBeforeTheExperience) {
  Dungeon("Ruined House", 2, 1, 0, 30);
  // Area: tile 0, kind 0, empty event. End: no boss (0), reward 9 (+5 intelligence).
  ScriptCombatRolls({0, 0, 27, 0, 9});
  SetInput("1\n");
  DungeonExplorer();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you have cleared the Ruined House\n\nafter clearing out the Ruined House you find a book on "
                         "old pre-doom mathematics\n[+5 Intelligence]\n[+60 xp]\n"))
      << out;
  // The book lifts intelligence from 5 to 10, which doubles the pay to 2 * 30 = 60. Paying first
  // would have used the factor 1 and given only 30.
  EXPECT_EQ(player_Int, 10);
  EXPECT_EQ(xp, 60);
  EXPECT_EQ(DungeonCount, 1);
  EXPECT_EQ(ScriptedRollsLeft(), 0);
}

TEST_F(DungeonExplorerTest, NoBossRisesFromAnOccupantWithoutHealth) {
  Dungeon("Ruined House", 2, 1, 0, 30);
  // Without health there is nothing to build a boss from, so that roll is left out entirely. If it
  // were still made, it would use up the last 0 and the reward would be random.
  Op_Hp = 0;
  // No boss roll: the roll after the empty event is the reward's (0, the note).
  ScriptCombatRolls({0, 0, 27, 0});
  SetInput("1\n");
  DungeonExplorer();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "after clearing out the Ruined House you find a note that says 'fuck you'\n")) << out;
  EXPECT_EQ(Op_Name, "Rat");
  EXPECT_EQ(ScriptedRollsLeft(), 0);
}

TEST_F(DungeonExplorerTest, AShackAfterAFlightIsClearedAndNoDungeonCounted) {
  Dungeon("Shack", 8, 2, 0, 10);
  // A mark left by an earlier flight. It must not make this shack count as fled, and it is cleared
  // by the end.
  DungeonFlee = 1;
  CultDungeon = 1;  // no entry picture
  // A shack is played as a single event whatever its size, so no area is drawn and no answer is
  // needed. The second roll picks that event.
  ScriptCombatRolls({0, 3});
  DungeonExplorer();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "As you enter the shack, you are met with an empty interior\n")) << out;
  EXPECT_TRUE(Shows(out, "you have cleared the Shack\n[+10 xp]\n"));
  EXPECT_EQ(DungeonFlee, 0);
  EXPECT_EQ(DungeonCount, 0);
  EXPECT_EQ(DungeonSize, 0);
  EXPECT_EQ(MonsterKnown, 1);
}

TEST_F(DungeonExplorerTest, AnEmptyShackWherePeopleLiveNoMoreIsPaidAgainAndPlayedAgain) {
  Dungeon("Shack", 8, 2, 0, 10);
  RegionSubtype = "Dead";
  CultDungeon = 1;
  // Event 4 (raiders) finds nobody in a Dead region; then event 3.
  ScriptCombatRolls({0, 4, 0, 3});
  DungeonExplorer();
  const std::string out = TakeOutput();
  const size_t first = out.find("you have cleared the Shack\n[+10 xp]\n");
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_NE(out.find("you have cleared the Shack\n[+10 xp]\n", first + 1), std::string::npos);
  EXPECT_EQ(xp, 20);
}

TEST_F(DungeonExplorerTest, AmmoCacheInAShack) {
  Dungeon("Shack", 8, 2, 0, 10);
  CultDungeon = 1;
  AmmoMagnet = 2;
  // The roll of 50 stands for 100 bullets, which the magnet of 2 doubles to 200. The shack's 10
  // experience is paid as 20 in this event.
  ScriptCombatRolls({0, 1, 50});
  DungeonExplorer();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "[+200 Ammo]\n")) << out;
  EXPECT_EQ(Ammo, 200);
  EXPECT_TRUE(Shows(out, "[+20 xp]\n"));
}

// A friend of the nomads is given a gift in the shack where another would
// fight: one of five kinds, 2 to 6 of it (bullets times the ammo magnet).
TEST_F(DungeonExplorerTest, ANomadInAShackGivesHisFriendAGift) {
  // The amount is the roll plus 2, so a roll of 4 gives 6; only bullets are then multiplied by the
  // magnet, 6 * 3 = 18. Money is a float and cannot be reached through the int pointer, hence the
  // null that selects the other check.
  struct Case {
    int gift, amount_roll;
    const char* shown;
    const int* stock;  // nullptr: the coins
    int gained;
  };
  const Case cases[] = {
      {0, 0, "a few lockpicks\n[+2 Lockpicks]\n", &Lockpicks, 2},
      {1, 4, "a few bullets\n[+18 Ammo]\n", &Ammo, 18},
      {2, 1, "some scrap\n[+3 Scrap]\n", &Scrap, 3},
      {3, 2, "some ore\n[+4 Ore]\n", &Ore, 4},
      {4, 3, "some coins\n[+5 Coins]\n", nullptr, 5},
  };
  for (const Case& c : cases) {
    Dungeon("Shack", 8, 2, 0, 10);
    CultDungeon = 1;
    NomadFriend = 1;
    AmmoMagnet = 3;
    // The rows share one player, so the stocks are emptied each time and what is found afterwards
    // equals the gift.
    Lockpicks = Ammo = Scrap = Ore = 0;
    player_Money = 0.0f;
    xp = 0;
    ScriptCombatRolls({0, 5, c.gift, c.amount_roll});
    SetInput("\n");
    DungeonExplorer();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, std::string("he recognises you as a friend of the nomads and gives you ") + c.shown)) << out;
    EXPECT_FALSE(Shows(out, "Health :")) << "no fight";
    if (c.stock != nullptr) {
      EXPECT_EQ(*c.stock, c.gained) << c.shown;
    } else {
      EXPECT_FLOAT_EQ(player_Money, static_cast<float>(c.gained));
    }
    EXPECT_EQ(xp, 30) << c.shown;  // the shack's 10, times 3
    EXPECT_EQ(ScriptedRollsLeft(), 0);
  }
}

TEST_F(DungeonExplorerTest, AreaKindsOfAnotherFamilyAreNeverShown) {
  Dungeon("Lab", 9, 1, 0, 30);
  // Kinds 4, 6, 7, 8 and 10 do not fit a lab: each draws the area again,
  // with a new tile phrase, before a prompt is shown. Then kind 5.
  ScriptCombatRolls({0, 4, 0, 6, 0, 7, 0, 8, 0, 10, 1, 5});
  SetInput("2\n");
  DungeonExplorer();
  const std::string out = TakeOutput();
  EXPECT_EQ(out.find("you enter a large chamber"), std::string::npos);
  EXPECT_EQ(out.find("sewage pump"), std::string::npos);
  EXPECT_EQ(out.find("assembly lines"), std::string::npos);
  EXPECT_TRUE(Shows(out, "you enter into a dimly lit room with a candle on the ground, there is a rotten smell in the "
                         "air\n"))
      << out;
  // All twelve rolls are gone, which shows that each rejected kind took a new phrase roll as well.
  EXPECT_EQ(ScriptedRollsLeft(), 0);
}

TEST_F(DungeonExplorerTest, TilePhrasesKeepToTheirFamily) {
  for (int type : {1, 2, 4, 6, 11, 14}) {
    int allowed = 0;
    // The table has 78 phrases: 48 fit every type and 30 belong to one type each, 6 + 5 + 7 + 3 +
    // 9. A null result means that the phrase exists but does not fit the type, so type 2, which
    // has none of its own, gets just the 48.
    for (int roll = 0; roll < 78; ++roll) {
      if (dungeon::TilePhraseAt(roll, type) != nullptr) ++allowed;
    }
    const int own = type == 1 ? 6 : type == 4 ? 5 : type == 6 ? 7 : type == 11 ? 3 : type == 14 ? 9 : 0;
    EXPECT_EQ(allowed, 48 + own) << type;
  }
  EXPECT_STREQ(dungeon::TilePhraseAt(48, 1), " the sewage smells fowl");
  EXPECT_EQ(dungeon::TilePhraseAt(48, 3), nullptr);
  EXPECT_STREQ(dungeon::TilePhraseAt(77, 14), " there is are a few broken manufacturing machines in the corner");
}

TEST_F(DungeonExplorerTest, EntryPicturesAndTheirSizes) {
  struct Case {
    int type, rows, widest;
  };
  const Case cases[] = {{1, 10, 46}, {3, 10, 49}, {4, 10, 50}, {6, 9, 44},
                        {8, 10, 24}, {9, 9, 28},  {13, 9, 42}, {14, 12, 47}};
  for (const Case& c : cases) {
    const auto& rows = dungeon::EntryPicture(c.type);
    EXPECT_EQ(static_cast<int>(rows.size()), c.rows) << c.type;
    // Rows may differ in length, so the picture's width is that of its longest row.
    size_t widest = 0;
    for (const std::string& row : rows) widest = std::max(widest, row.size());
    EXPECT_EQ(static_cast<int>(widest), c.widest) << c.type;
  }
  // These types have no entry picture, and for them not even the line naming the place is printed.
  for (int type : {2, 5, 7, 10, 11, 12}) {
    DungeonType = type;
    DungeonArt();
    EXPECT_EQ(TakeOutput(), "") << type;
  }
  const auto door = dungeon::OpenDoorRows("             .-----LIBRARY----.");
  EXPECT_EQ(door.size(), 14u);
  EXPECT_EQ(door.front(), "             .-----LIBRARY----.");
  EXPECT_EQ(door.back().size(), 46u);
  // The row passed in stays on top, and the open doorway fills the rows from index 5 to the one
  // before the last, which is why the loop stops one short.
  for (size_t row = 5; row + 1 < door.size(); ++row) EXPECT_NE(door[row].find("::::"), std::string::npos) << row;
  DungeonType = 8;
  DungeonName = "Shack";
  // Turning pictures off removes the drawing only; clearing the screen, naming the place and the
  // pause remain.
  AsciiGone = 1;
  DungeonArt();
  EXPECT_EQ(TakeOutput(), "\f\n  [NOW ENTERING Shack]\nPress any key to continue . . . \n");
}

// Fights and what follows them roll freely; the player is strong enough that
// every fight ends with the first blow, and "1" answers every prompt.
std::string Ones() {
  std::string answers;
  // More answers than any of these runs needs, because reading past the end throws InputEnded.
  for (int n = 0; n < 300; ++n) answers += "1\n";
  return answers;
}

TEST_F(DungeonExplorerTest, TheOccupantsLeftChargeOneByOneAtTheEnd) {
  Dungeon("Ruined House", 2, 1, 2, 30);
  MonsterKnown = 0;
  player_Str = 100000;
  Level1forever = 1;
  // Tile 0, kind 0, empty event, no attack (0).
  ScriptCombatRolls({0, 0, 27, 0});
  SetInput(Ones());
  DungeonExplorer();
  const std::string out = TakeOutput();
  const size_t first = out.find("A Rat charges out at you!\n");
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_NE(out.find("A Rat charges out at you!\n", first + 1), std::string::npos);
  EXPECT_TRUE(Shows(out, "you have cleared the Ruined House\n"));
  EXPECT_EQ(DungeonPop, 0);
  EXPECT_EQ(MonsterKnown, 1);
  EXPECT_EQ(DungeonCount, 1);
  // A lower bound, since the rolls after the script are free and may bring another fight.
  EXPECT_GE(KillCount, 2);
}

TEST_F(DungeonExplorerTest, TheQuartermasterIsTheOccupantMadeStrongerForOneFight) {
  Dungeon("Raider Outpost", 13, 1, 1, 160);
  player_Str = 100000;
  Level1forever = 1;
  // Tile 0, the second outpost area, the quartermaster comes (1).
  ScriptCombatRolls({0, 1, 1});
  SetInput(Ones());
  DungeonExplorer();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you pass through the outpost and find a dead slave there is a terrible smell in the air\n"))
      << out;
  EXPECT_TRUE(Shows(out, "a raider charges out and shouts 'Don't you dare touch my stuff!'\n"));
  EXPECT_TRUE(Shows(out, "Rat Quartermaster"));
  EXPECT_TRUE(Shows(out, "With the quartermaster dead you begin to loot his stuff\n"));
  // The ordinary rat's name and health, as the fixture set them, are found in the Op2_ globals
  // after the fight, while the stronger Quartermaster was fought under the changed name.
  EXPECT_EQ(Op2_Name, "Rat");
  EXPECT_EQ(Op2_Hp, 10);
  // The quartermaster was the one occupant, so nobody is left to charge at the end.
  EXPECT_EQ(DungeonPop, 0);
  EXPECT_EQ(MonsterKnown, 1);
}

TEST_F(DungeonExplorerTest, ACultHallWithCountsBelowZeroIsNotPlayed) {
  Dungeon("Ash Choir Hall", 10, -3, -2, 5);
  CultDungeon = 1;
  // Zero health rules out the boss roll, so the one scripted number must go to the reward.
  Op_Hp = 0;
  // No area and no charge: the reward roll (0) comes first.
  ScriptCombatRolls({0});
  DungeonExplorer();
  const std::string out = TakeOutput();
  EXPECT_NE(out.find("you have cleared the Ash Choir Hall\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("charges out at you"), std::string::npos);
  // The size is brought up from -3 to 0, so the negative count does not outlive the dungeon.
  EXPECT_EQ(DungeonSize, 0);
  EXPECT_EQ(DungeonRun, 0);
}

// A death leaves the dungeon by the LifeOver exception and not through its normal end, so the
// death reset has to clear both flags itself for the next life.
TEST_F(DungeonExplorerTest, ALifeEndedInADungeonLeavesNoDungeonRunning) {
  DungeonRun = 1;
  CultDungeon = 1;
  ResetDeathValues();
  EXPECT_EQ(DungeonRun, 0);
  EXPECT_EQ(CultDungeon, 0);
}

}  // namespace
}  // namespace vh
