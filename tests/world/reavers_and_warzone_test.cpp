/*
 * Plays the reaver toll post, the four traces of the war, the collapsed shelter and the egg shells
 * by encounter number, with scripted rolls and typed answers. The post branches on Mutations, then
 * on the player's money, and its fights count the band down through EncounterPop. The other
 * encounters choose their text from RegionSubtype and their rolls, with FactA and FactB as the two
 * sides of the war. The post leaves Region at 1 however it ends, while the others set it to 0 once
 * they have happened.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/state.h"
#include "core/state.h"
#include "items/state.h"
#include "support/game_fixture.h"
#include "support/text.h"
#include "world/encounter_fixture.h"
#include "world/encounter_table.h"
#include "world/loot_pile.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::CountOf;
using test::EndsWith;
using test::MakeChampion;
using test::Shows;

constexpr const char* kWait = "Press any key to continue . . . \n";
constexpr int kReavers = 144;
constexpr int kCheckpoint = 145;
constexpr int kBattlefield = 146;
constexpr int kTrenches = 147;
constexpr int kWatchtower = 148;
constexpr int kShelter = 150;
constexpr int kEggShells = 151;

// The opening text without the number of mutants, which the test adds because it depends on the
// roll.
const std::string kPost = "you encounter a small toll post, there is a worn banner of a head with three eyes and ";

class ReaversAndWarzoneTest : public test::EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    InRegion("Ashfield", "Desert", "", 5);
    WriteFile("Items/RegionPlants.txt", "Grey-Ash Thistle.6.9.14.2.\nBitter Root.6.3.1.5.\n");
    // Where a roll of 2 picks the side, 0 stands for FactA and 1 for FactB, so the expected names
    // below follow from the scripted roll.
    FactA = "Iron Legion";
    FactB = "The Red Brigade";
  }
  static std::string Typed(const char* answer, int n) { return Repeated(answer, n); }
};

// ---- reaver toll post ----

TEST_F(ReaversAndWarzoneTest, ReaversJudgeTheMutatedByTheirMutations) {
  Looter = 2;
  struct Case {
    int mutations;
    const char* shown;  // after the opening line ("" for nothing at all)
    bool waits;
    int items;          // -1: no loot drop
  };
  // The rows stand at the edges of the bands: 5 to 9 gets the opening line alone, 10 to 24 only
  // words, 25 to 49 three items, 50 to 99 seven, and 100 twelve. These item counts hold for the
  // Looter value of 2 set above.
  const Case cases[] = {
      {5, "", false, -1},
      {9, "", false, -1},
      {10, "they approach weapons drawn but realise you are a mutant like them, 'Ah... I didn't see that you were "
           "kin, move on friend'\n",
       true, -1},
      {24, "they approach weapons drawn", true, -1},
      {25, "'Hail mutant kin, good to see more of us around here, take this for the road' the leader says", true, 3},
      {50, "'Hail mutant kin, you are a powerful looking mutant, take this for the road my friend' the leader says",
       true, 7},
      {99, "'Hail mutant kin, you are a powerful looking mutant", true, 7},
      {100, "the reavers spot you and seem enthralled, One approaches, 'You are one of the most impressive mutant's "
            "we've seen in these parts, boys grab his half the loot' the mutant shouts, they bring you half of their "
            "spoils as tribute\n",
       true, 12},
  };
  for (const Case& c : cases) {
    Mutations = c.mutations;
    // The pile is emptied first so that its size afterwards is this row's drop and not the sum of
    // earlier ones.
    WriteFile("Loot.txt", "");
    // The band is the roll plus two, so 2 gives 4 and 0 gives the smallest band of 2.
    test::ScriptRolls({{5, 2}});  // a band of 4
    SetInput("0\n");
    RunEncounter(kReavers);
    const std::string out = TakeOutput();
    const std::string opening = kPost + "4 mutants stood waiting, they are reavers\n";
    // This has to be an ASSERT: if the opening were missing, find would return npos and the substr
    // below would cut at a meaningless place.
    ASSERT_TRUE(Shows(out, opening)) << c.mutations << out;
    const std::string after = out.substr(out.find(opening) + opening.size());
    if (c.shown[0] == '\0') {
      EXPECT_EQ(after, "") << c.mutations;
    } else {
      EXPECT_TRUE(Shows(after, c.shown)) << c.mutations << after;
    }
    EXPECT_EQ(Shows(after, kWait), c.waits) << c.mutations;
    // Rows marked -1 expect an empty pile, so the marker is turned into a size of 0.
    EXPECT_EQ(static_cast<int>(test::LootPile().size()), c.items < 0 ? 0 : c.items) << c.mutations;
    EXPECT_FALSE(Shows(out, "Your Health : "));
    // The post never uses its area.
    EXPECT_EQ(Region, 1);
  }
  // With 100 mutations the post would have plenty to say, so silence proves that the region alone
  // rules it out: once by level 4, once by the Dead subtype. Both runs share one output check.
  Mutations = 100;
  RegionLevel = 4;
  RunEncounter(kReavers);
  RegionLevel = 9;
  RegionSubtype = "Dead";
  RunEncounter(kReavers);
  EXPECT_EQ(TakeOutput(), "");
}

// The steps share one player and depend on their order: the first takes all the money, and the
// next two need the empty purse it leaves. Of the rolls of 4 used here, 0 makes the band charge
// without a word and 1, 2 and 3 let it talk.
TEST_F(ReaversAndWarzoneTest, UnmutatedPlayerPaysEverythingOrFights) {
  MakeChampion();
  Mutations = 0;
  // Some money: all of it goes, with no word of it and no fight.
  player_Money = 0.5f;
  test::ScriptRolls({{5, 0}, {4, 1}});
  SetInput("1\n");
  RunEncounter(kReavers);
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out,
                    "the mutants step forth laughing, one of them speaks 'give us all your money and we will let you "
                    "carry on... refuse us and we will eat your flesh'\n1) Give him all your money\n2) Refuse\n"))
      << out;
  EXPECT_TRUE(EndsWith(out, "0) Inventory\n"));
  EXPECT_EQ(player_Money, 0.0f);

  // No money and leaving: no fight.
  test::ScriptRolls({{5, 0}, {4, 3}});
  // The first 1 offers money the player no longer has, which opens the second menu; the 2 answers
  // that one.
  SetInput("1\n2\n");
  RunEncounter(kReavers);
  out = TakeOutput();
  EXPECT_TRUE(Shows(out,
                    "seeing you have no money the lead reaver gets angry 'Dreck... Not even worth the effort, move "
                    "along smoothskin before I change my mind and kill you for free'\n1) Fight them\n2) Leave\n"));
  EXPECT_FALSE(Shows(out, "Your Health : "));
  EXPECT_EQ(player_Money, 0.0f);

  // No money and a fight: the band of 2 is one reaver fought twice.
  test::ScriptRolls({{5, 0}, {4, 2}});
  SetInput("1\n1\n" + Typed("2\n", 2));
  RunEncounter(kReavers);
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, std::string("You charge at them, the lead reaver smiles, 'Maybe you are worth the effort, "
                                     "good luck wastelander, GET HIM!'\n") +
                             kWait));
  EXPECT_EQ(CountOf(out, " Reaver\n"), 2) << out;

  // Refused, and the roll of 4 that charges at once.
  test::ScriptRolls({{5, 1}, {4, 1}});
  // Roll 1 of 5 gives a band of 3, hence one refusal followed by three winning turns and three
  // kill lines.
  SetInput("2\n" + Typed("2\n", 3));
  RunEncounter(kReavers);
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, std::string("They grin, 'Bad Choice' one says\n") + kWait));
  EXPECT_EQ(CountOf(out, "you killed the "), 3);

  test::ScriptRolls({{5, 0}, {4, 0}});
  // No menu comes before this fight, so the answers are battle turns from the first one on.
  SetInput(Typed("2\n", 2));
  RunEncounter(kReavers);
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, std::string("the mutants spot you and seem uninterested in talking, they charge forth\n") +
                             kWait));
  EXPECT_EQ(CountOf(out, "you killed the "), 2);
  EXPECT_EQ(Region, 1);
}

// A flight from the second of four reavers counts down the band; the third
// comes at full health.
TEST_F(ReaversAndWarzoneTest, FleeingOneReaverLeavesTheRestToFight) {
  MakeChampion();
  Escapist = 100000;
  Mutations = 0;
  test::ScriptRolls({{5, 2}, {4, 0}});
  // Kill, flee, kill, kill against the band of 4. The one who was fled from counts as dealt with,
  // so three kills are enough to bring EncounterPop to 0.
  SetInput("2\n3\n2\n2\n");
  RunEncounter(kReavers);
  const std::string out = TakeOutput();
  EXPECT_EQ(CountOf(out, "you managed to escape!"), 1);
  EXPECT_EQ(CountOf(out, "you killed the "), 3);
  EXPECT_EQ(EncounterPop, 0);
}

// ---- the war's traces ----

TEST_F(ReaversAndWarzoneTest, WarTracesAlwaysInAWarzoneAndOneInTwentyFiveElsewhere) {
  for (int number : {kCheckpoint, kBattlefield, kTrenches, kWatchtower}) {
    RegionSubtype = "";
    Region = 1;
    // Outside a Warzone the trace comes only when the roll of 25 gives 0; with 1 nothing is
    // printed and the area is kept.
    test::ScriptRolls({{25, 1}});
    SetInput("2\n\n");
    RunEncounter(number);
    EXPECT_EQ(TakeOutput(), "") << number;
    EXPECT_EQ(Region, 1);

    // No new input is set here: the silent run above asked for nothing, so its answers are still
    // waiting for this one.
    test::ScriptRolls({{25, 0}});
    RunEncounter(number);
    EXPECT_FALSE(TakeOutput().empty()) << number;
    EXPECT_EQ(Region, 0);

    // In a Warzone no chance roll is made: the first roll is the trace's own.
    RegionSubtype = "Warzone";
    Region = 1;
    // The roll of 2 gives 1, which names FactB at the checkpoint, on the battlefield and in the
    // watchtower. Were a chance roll still made in a Warzone, it would come ahead of this one. The
    // trenches have no text check here, as the next test covers their wording.
    test::ScriptRolls({{2, 1}, {3, 2}});
    SetInput("2\n\n");
    RunEncounter(number);
    const std::string out = TakeOutput();
    EXPECT_EQ(Region, 0);
    if (number == kCheckpoint) {
      EXPECT_TRUE(EndsWith(out, "you pass an old abandoned military checkpoint, it looks like it belonged to The Red "
                                "Brigade\n"));
    }
    if (number == kBattlefield) {
      EXPECT_TRUE(EndsWith(out, "you pass by a battlefield, it looks like The Red Brigade was victorious\n"));
    }
    if (number == kWatchtower) {
      EXPECT_TRUE(Shows(out, "You find a watchtower, it seems to be occupied by the The Red Brigade, They seem "
                             "uninterested in you and let you pass\n1) Attack\n2) Leave\n"))
          << out;
    }
  }
}

TEST_F(ReaversAndWarzoneTest, TrenchesTeachOnlyWhenScrappedAndHoldNoLoot) {
  RegionSubtype = "Warzone";
  struct Case {
    int start;
    int end;
    const char* line;
    int xp_after;
  };
  // The six openings run through the three endings twice, not through all eighteen pairs. Only
  // ending 2, the scrapped trenches, pays the 10 xp.
  const Case cases[] = {
      {0, 0, "you pass by a little abandoned trench, there are a few unlooted corpses\n", 0},
      {1, 1, "you pass by a long abandoned trench, there are a few looted corpses\n", 0},
      {2, 2, "you pass by a row of several small abandoned trenches, they have long since been scrapped of anything "
             "valuable\n[+10 xp]\n",
       10},
      {3, 0, "you pass by a row of several abandoned trenches, there are a few unlooted corpses\n", 0},
      {4, 1, "you pass by an abandoned trench, there are a few looted corpses\n", 0},
      {5, 2, "you pass by a row of several long abandoned trenches, they have long since been scrapped of anything "
             "valuable\n[+10 xp]\n",
       10},
  };
  for (const Case& c : cases) {
    xp = 0;
    Region = 1;
    // The pile starts with one known item, so the check below catches both a drop added to it and
    // a pile that was emptied, even on the rows that speak of unlooted corpses.
    WriteFile("Loot.txt", "Old Boot.3.1.1.1.0.a boot\n");
    test::ScriptRolls({{6, c.start}, {3, c.end}});
    SetInput("\n");
    RunEncounter(kTrenches);
    const std::string out = TakeOutput();
    EXPECT_TRUE(EndsWith(out, c.line)) << out;
    EXPECT_EQ(xp, c.xp_after);
    EXPECT_EQ(ReadFile("Loot.txt"), "Old Boot.3.1.1.1.0.a boot\n");
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(ReaversAndWarzoneTest, WatchtowerSoldiersAndTheAbandonedTower) {
  MakeChampion();
  RegionSubtype = "Warzone";
  // Side 0 is FactA, whose name the soldier carries, and roll 0 of 10 gives a single soldier, so
  // one winning turn ends the fight.
  test::ScriptRolls({{2, 0}, {10, 0}});
  SetInput("1\n2\n\n");
  RunEncounter(kWatchtower);
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, std::string("Seeing you charge forth they ready themselves for the impending fight\n") + kWait));
  EXPECT_EQ(CountOf(out, "you killed the "), 1);
  EXPECT_EQ(CountOf(out, "you killed the Iron Legion Soldier\n"), 1) << out;
  EXPECT_EQ(Region, 0);

  // Where nobody lives the tower stands empty: no prompt.
  for (const char* subtype : {"Nomans", "Dead"}) {
    RegionSubtype = subtype;
    Region = 1;
    // These subtypes are not a Warzone, so the roll of 25 must give 0 before the tower appears at
    // all. Nobody holds it, so no side is scripted and no menu answer is typed.
    test::ScriptRolls({{25, 0}});
    SetInput("\n");
    RunEncounter(kWatchtower);
    out = TakeOutput();
    EXPECT_TRUE(EndsWith(out, "you pass by an abandoned military watchtower\n")) << subtype;
    EXPECT_FALSE(Shows(out, "1) Attack"));
    EXPECT_EQ(Region, 0);
  }
}

// ---- remains ----

TEST_F(ReaversAndWarzoneTest, FalloutShelterBySubtype) {
  struct Case {
    const char* subtype;
    const char* tail;
  };
  // Dead and Hellzone have no ending of their own and read like the plain region. The Warzone row
  // depends on the roll of 2 scripted below, where 0 names FactA, the Iron Legion.
  const Case cases[] = {
      {"", ""},
      {"Titan", ", It looks like the shelter was destroyed by a roving titan"},
      {"Warzone", ", It looks like the shelter was bombed during a battle as it bears the markings of Iron Legion"},
      {"Nomans", ", it looks like it was abandoned long before it fell"},
      {"Dead", ""},
      {"Hellzone", ""},
  };
  // The region type must make no difference, so the whole table runs once for each of the two.
  for (const char* type : {"Desert", "Craters"}) {
    for (const Case& c : cases) {
      RegionType = type;
      RegionSubtype = c.subtype;
      RegionLevel = 1;
      Region = 1;
      xp = 0;
      test::ScriptRolls({{2, 0}});
      SetInput("\n");
      RunEncounter(kShelter);
      EXPECT_TRUE(EndsWith(TakeOutput(), std::string("You pass by a completely collapsed fallout shelter") + c.tail +
                                             "\n[+10 xp]\n"))
          << type << c.subtype;
      EXPECT_EQ(xp, 10);
      EXPECT_EQ(Region, 0);
    }
  }
}

TEST_F(ReaversAndWarzoneTest, EggShellsBySubtype) {
  struct Case {
    const char* subtype;
    int roll;
    const char* line;
  };
  // One roll of 12 settles size and colour together: 0 is small and black, 7 large and black, 9
  // small and glowing green, 11 glowing green with no size named. The ending comes from the
  // subtype alone, and Stormy adds none, just like the plain region.
  const Case cases[] = {
      {"", 0, "You find a small patch of hatched black egg shells in a small ditch"},
      {"Titan", 3, "You find a patch of hatched pink egg shells in a small ditch, some of them appear to have been "
                   "eaten by a titan"},
      {"Dead", 7, "You find a large patch of hatched black egg shells in a small ditch, they are clearly long dead"},
      {"Warzone", 11, "You find a patch of hatched glowing green egg shells in a small ditch, part of the patch seems "
                      "to have been hit by a bomb"},
      {"Stormy", 9, "You find a small patch of hatched glowing green egg shells in a small ditch"},
  };
  for (const Case& c : cases) {
    RegionSubtype = c.subtype;
    RegionLevel = 1;
    Region = 1;
    test::ScriptRolls({{12, c.roll}});
    SetInput("\n");
    RunEncounter(kEggShells);
    EXPECT_TRUE(EndsWith(TakeOutput(), std::string(c.line) + "\n[+10 xp]\n")) << c.subtype << c.roll;
    EXPECT_EQ(Region, 0);
  }
}

}  // namespace
}  // namespace vh
