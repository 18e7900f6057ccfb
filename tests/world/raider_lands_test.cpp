/*
 * Plays the toll gate, the sinkhole and the wall of bones by their encounter numbers through
 * RunEncounter, with scripted rolls and typed answers. SetUp builds a level 5 desert with three
 * factions, and the tests change single globals from there. They follow the link between fights
 * and factions: a kill lowers the population of the faction that was drawn, while a flight or a
 * paid toll leaves it as it was. Region going from 1 to 0 tells that the area was used, so loops
 * that repeat such an encounter set it back to 1.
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
using test::MakeChampion;
using test::Shows;

constexpr const char* kWait = "Press any key to continue . . . \n";
constexpr int kGate = 91;
constexpr int kSinkhole = 101;
constexpr int kWall = 102;

class RaiderLandsTest : public test::EncounterTest {
 protected:
  // Type 2 is what the gate and the sinkhole accept as bandits. Only slot 1 has it here; slot 3 is
  // called bandits but has type 0, so a test that wants it must change the type first.
  void SetUp() override {
    EncounterTest::SetUp();
    InRegion("Ashfield", "Desert", "", 5);
    WriteFile("Items/RegionPlants.txt", "Grey-Ash Thistle.6.9.14.2.\nBitter Root.6.3.1.5.\n");
    FactName1 = "The Rust Fangs";
    FactName2 = "Ashfield Tribe";
    FactName3 = "Ashfield Bandits";
    FactType1 = 2;
    FactType2 = 4;
    FactType3 = 0;
    FactPop1 = FactPop2 = FactPop3 = 50;
  }
  static std::string Typed(const char* answer, int n) { return Repeated(answer, n); }
};

// ---- toll gate ----

TEST_F(RaiderLandsTest, GateNeedsABanditFactionWithMembersLeft) {
  struct Case {
    int level;
    int type1;
    int pop1;
  };
  // Level 3; no bandit slot; every bandit slot emptied.
  for (const Case& c : {Case{3, 2, 50}, Case{5, 1, 50}, Case{5, 2, 0}}) {
    RegionLevel = c.level;
    FactType1 = c.type1;
    FactPop1 = c.pop1;
    SetInput("");
    RunEncounter(kGate);
    EXPECT_EQ(TakeOutput(), "") << c.level << " " << c.type1 << " " << c.pop1;
    EXPECT_EQ(Region, 1);
  }
}

TEST_F(RaiderLandsTest, TollPaidWithExactlyTheMoneyLeavesNothing) {
  FactPop1 = 1;
  // The purse equals the toll, the lowest amount that still pays: 50 - 50 leaves 0, and the
  // faction keeps its one member.
  player_Money = 50.0f;
  // The slot draw lands on the bandits at once, the lone raider, a toll of 50.
  test::ScriptRolls({{3, 0}, {1, 0}, {250, 40}});
  SetInput("1\n\n");
  RunEncounter(kGate);
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out,
                    "You pass a toll gate, there is a lone raider posted on it and the banner of The Rust Fangs hangs "
                    "from the gate\nA raider shouts down, you there, the toll is 50, pay it or die\n"
                    "1) Pay the toll of $50\n2) Attack the gate\n"))
      << out;
  EXPECT_TRUE(Shows(out, std::string("You hand them the money and they let you pass\n[-$50]\n") + kWait));
  EXPECT_EQ(player_Money, 0.0f);
  EXPECT_EQ(FactPop1, 1);
  EXPECT_EQ(Region, 0);
  EXPECT_EQ(EncounterPop, 0);
}

TEST_F(RaiderLandsTest, ACentShortStartsTheFightWithTheLeaderLast) {
  MakeChampion();
  FactPop3 = 3;
  FactType3 = 2;
  FactPop1 = 0;  // an emptied bandit slot is passed over by the draw
  player_Money = 49.99f;
  // The first draw lands on emptied slot 1 and is repeated, giving slot 3. The roll of 2 out of 3
  // makes a gang of three, and the toll is 50 again, one cent above the purse.
  test::ScriptRolls({{3, 0}, {3, 2}, {3, 2}, {250, 40}});
  SetInput("1\n" + Typed("2\n", 3) + "\n");
  RunEncounter(kGate);
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "there are a handful of raiders guarding it and the banner of Ashfield Bandits")) << out;
  EXPECT_FALSE(Shows(out, "You hand them"));
  // Three raiders die but only two are called "Raider of"; the last one fights under a name of his
  // own, which is why the population still falls from 3 to 0.
  EXPECT_EQ(CountOf(out, "you killed the Raider of Ashfield Bandits\n"), 2);
  EXPECT_EQ(FactPop3, 0);
  EXPECT_EQ(player_Money, 49.99f);
  // The third raider was the gang's named leader, booked by the fight.
  EXPECT_TRUE(test::StartsWith(SpecialKills, "Tess Killed ")) << SpecialKills;
  EXPECT_EQ(SpecialKills.find("Raider of"), std::string::npos);
  EXPECT_EQ(Region, 0);
}

// Attacking differs from failing to pay: here the last raider is no named leader, so SpecialKills
// stays empty. The surrender option is only checked for being listed; the answer given is 2, and
// the kill takes the faction's single member.
TEST_F(RaiderLandsTest, AttackedGateEndsWithAPlainRaiderWhoTakesASurrender) {
  MakeChampion();
  player_Hp = player_Hp_Max / 4;  // low enough for the surrender offer
  FactPop1 = 1;
  test::ScriptRolls({{3, 0}, {1, 0}});
  SetInput("2\n2\n\n");
  RunEncounter(kGate);
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "6) Surrender\n")) << out;
  EXPECT_FALSE(Shows(out, "Raider of"));
  EXPECT_EQ(SpecialKills, "");
  // The raider marker has to be cleared once the fight is over.
  EXPECT_EQ(Op_Raider, 0);
  EXPECT_EQ(FactPop1, 0);
  EXPECT_EQ(Region, 0);
}

TEST_F(RaiderLandsTest, FleeingEveryRaiderCostsTheFactionNothing) {
  MakeChampion();
  // With this value the four flights succeed, one for each raider of the gang (roll 3 of 4 makes
  // four). Ten answers are typed, more than the four that are needed.
  Escapist = 100000;
  FactPop1 = 4;
  test::ScriptRolls({{3, 0}, {4, 3}});
  SetInput("2\n" + Typed("3\n", 10) + "\n");
  RunEncounter(kGate);
  const std::string out = TakeOutput();
  EXPECT_EQ(CountOf(out, "you managed to escape!"), 4) << out;
  EXPECT_EQ(FactPop1, 4);
  EXPECT_EQ(Region, 0);
}

TEST_F(RaiderLandsTest, GateLineBySize) {
  struct Case {
    int size;
    const char* line;
  };
  // The sizes sit on both sides of the limits: 50 and up, 25 to 49, 5 to 24, and 2 to 4. A gang of
  // one has its own wording, checked in the toll test.
  const Case cases[] = {
      {50, "it is packed to the brim with raiders"},
      {49, "it is packed with raiders"},
      {25, "it is packed with raiders"},
      {24, "there are few groups of raiders posted across it"},
      {5, "there are few groups of raiders posted across it"},
      {4, "there are a handful of raiders guarding it"},
      {2, "there are a handful of raiders guarding it"},
  };
  for (const Case& c : cases) {
    FactPop1 = c.size;
    Region = 1;
    player_Money = 1000.0f;
    // The gang is the roll plus one, with the faction's population as the bound, so rolling 24 out
    // of 25 brings out 25 raiders.
    test::ScriptRolls({{3, 0}, {c.size, c.size - 1}});
    SetInput("1\n\n");
    RunEncounter(kGate);
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, std::string("You pass a toll gate, ") + c.line + " and the banner of The Rust Fangs hangs "))
        << c.size << out;
  }
}

// ---- sinkhole ----

TEST_F(RaiderLandsTest, SinkholeCorpsesAndBones) {
  struct Case {
    int level;
    int kind;
    const char* shown;
    int level_after;
    int xp_after;
  };
  // The corpses' 20 xp come with the level rise: at level 5 both are given, at level 9 neither is.
  // The bones never raise the level and pay 20 xp even at 9.
  const Case cases[] = {
      {5, 0, "You find a sinkhole full of corpses, some of them appear to be women and children\n[+1 Region Level]\n"
             "[+20 xp]\n",
       6, 20},
      {9, 0, "You find a sinkhole full of corpses, some of them appear to be women and children\n", 9, 0},
      {9, 1, "You find a sinkhole full of bones\n[+20 xp]\n", 9, 20},
  };
  for (const Case& c : cases) {
    RegionLevel = c.level;
    Region = 1;
    xp = 0;
    test::ScriptRolls({{3, c.kind}});
    SetInput("\n");
    RunEncounter(kSinkhole);
    const std::string out = TakeOutput();
    EXPECT_TRUE(test::EndsWith(out, c.shown)) << out;
    EXPECT_EQ(RegionLevel, c.level_after);
    EXPECT_EQ(xp, c.xp_after);
    EXPECT_EQ(Region, 0);
  }
  // Level 4 is just below the sinkhole's range, so nothing is printed.
  RegionLevel = 4;
  Region = 1;
  RunEncounter(kSinkhole);
  EXPECT_EQ(TakeOutput(), "");
}

TEST_F(RaiderLandsTest, NoPrisonersWhereNobodyLives) {
  for (const char* subtype : {"Nomans", "Dead"}) {
    RegionSubtype = subtype;
    // Rolls are seeded rather than scripted here, so the choice of sinkhole is really drawn. If
    // prisoners could still come up, twenty seeds for a subtype would almost surely show them. The
    // level is reset inside the loop because the corpses raise it.
    for (unsigned int seed = 1; seed <= 20; ++seed) {
      Region = 1;
      RegionLevel = 5;
      xp = 0;
      Seed(seed);
      SetInput("\n");
      RunEncounter(kSinkhole);
      const std::string out = TakeOutput();
      EXPECT_TRUE(Shows(out, "You find a sinkhole full of corpses") || Shows(out, "You find a sinkhole full of bones"))
          << subtype << seed;
      EXPECT_EQ(Region, 0);
    }
  }
}

TEST_F(RaiderLandsTest, PrisonersOfNoBanditSlotAreNeverFound) {
  // Unlike the gate, the sinkhole does not draw again when the slot is no bandit faction; the
  // encounter just ends and the area stays unused.
  test::ScriptRolls({{3, 2}, {3, 1}});  // prisoners, of the tribe in slot 2
  SetInput("");
  RunEncounter(kSinkhole);
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
}

// The prisoners' table: a small faction always lets them go; a larger one
// rolls between freeing them and a fight of 3, 1 or its population up to 10.
TEST_F(RaiderLandsTest, FreeingThePrisoners) {
  MakeChampion();
  Looter = 1;
  struct Case {
    int pop;
    int roll;      // the roll of 4 (-1: none is made)
    int raiders;   // fought
    int xp_times;  // the freeing's experience, times player_Int
    size_t items;
  };
  // Populations 0 and 2 are under the limit of 3 and skip the roll of 4. With roll 3 the fight
  // takes the whole population, 3 out of 3, but stops at 10 out of 15. Having fought doubles the
  // experience and adds one item.
  const Case cases[] = {
      {0, -1, 0, 10, 4}, {2, -1, 0, 10, 4}, {3, 0, 0, 10, 4},  {3, 1, 3, 20, 5},
      {3, 2, 1, 20, 5},  {3, 3, 3, 20, 5},  {15, 3, 10, 20, 5},
  };
  for (const Case& c : cases) {
    FactPop1 = c.pop;
    Region = 1;
    xp = 0;
    if (c.roll < 0) {
      test::ScriptRolls({{3, 2}, {3, 0}});
    } else {
      test::ScriptRolls({{3, 2}, {3, 0}, {4, c.roll}});
    }
    // The answers grow with the fight, one 2 for each raider, since the champion needs a single
    // turn to kill one.
    SetInput("1\n" + Typed("2\n", c.raiders) + "0\n\n");
    RunEncounter(kSinkhole);
    const std::string out = TakeOutput();
    const std::string tag = std::to_string(c.pop) + "/" + std::to_string(c.roll);
    EXPECT_TRUE(Shows(out,
                      "You find a sinkhole full of people, one of them informs you they are prisoners of theThe Rust "
                      "Fangs\n1) Try to free them\n2) Leave\n"))
        << tag << out;
    // The last raider is the leader and has no "Raider of" line, so a fight of 10 shows 9 of them
    // while the population drops by the full 10, from 15 to 5.
    EXPECT_EQ(CountOf(out, "you killed the Raider of The Rust Fangs\n"), c.raiders > 0 ? c.raiders - 1 : 0) << tag;
    EXPECT_EQ(FactPop1, c.pop - c.raiders) << tag;
    // The champion's player_Int is 10 in these sums: 10 times 10 gives 100 xp without a fight, 20
    // times 10 gives 200 after one.
    const std::string freed = "you free the people, some are traumatised, other praise you relentlessly, one of them "
                              "steps forward 'although we don't have much we offer you this'\n[+" +
                              std::to_string(c.xp_times * 10) + " xp]\n";
    EXPECT_TRUE(Shows(out, freed)) << tag << out;
    EXPECT_EQ(test::LootPile().size(), c.items) << tag;
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(RaiderLandsTest, OneFlightLeavesThePrisonersToTheirFate) {
  MakeChampion();
  Escapist = 100000;
  FactPop1 = 20;
  test::ScriptRolls({{3, 2}, {3, 0}, {4, 1}});  // a fight of 3
  // A single 3 is enough for a fight of three raiders: one escape ends the whole fight, where the
  // gate asks for one per raider. EncounterPop must then be 0 although nobody was killed.
  SetInput("1\n3\n\n");
  RunEncounter(kSinkhole);
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, std::string("you run from the pit and leave the people to their fate\n") + kWait)) << out;
  EXPECT_EQ(CountOf(out, "Your Health : "), 2);  // one battle turn, drawn twice
  EXPECT_FALSE(Shows(out, "you free the people"));
  EXPECT_FALSE(Shows(out, "you killed"));
  EXPECT_EQ(FactPop1, 20);
  EXPECT_EQ(xp, 0);
  EXPECT_EQ(EncounterPop, 0);
  EXPECT_EQ(Region, 0);

  // Leaving them is the other answer.
  Region = 1;
  // No roll of 4 is scripted, because the choice to leave comes before it. The area is used even
  // so.
  test::ScriptRolls({{3, 2}, {3, 0}});
  SetInput("2\n\n");
  RunEncounter(kSinkhole);
  EXPECT_TRUE(test::EndsWith(TakeOutput(), "2) Leave\n\n0) Inventory\n"));
  EXPECT_EQ(Region, 0);
}

// ---- wall of bones ----

TEST_F(RaiderLandsTest, WallOfBonesRaisesTheLevelAndNeverUsesTheArea) {
  struct Case {
    int roll;
    int level;
    const char* line;
    int xp_after;
  };
  // The experience is ten times the level after the rise: 4 becomes 5 and pays 50, 5 becomes 6 and
  // pays 60, while 9 cannot rise and pays 90.
  const Case cases[] = {
      {0, 4, "You come across a wall of bones, the mere sight of it is enough to make anyone sick\n", 50},
      {1, 5, "You come across a wall of bones and blood, the mere sight of it is enough to make anyone sick\n", 60},
      {2, 9,
       "You come across a howling wall of bones, the mere sight of it is enough to make anyone sick and the howling is "
       "terrifying\n",
       90},
  };
  // Region is not set back in this loop, as the wall must leave it at 1.
  for (const Case& c : cases) {
    RegionLevel = c.level;
    xp = 0;
    test::ScriptRolls({{3, c.roll}});
    SetInput("");
    RunEncounter(kWall);
    const std::string out = TakeOutput();
    const std::string level_note = c.level < 9 ? "[+1 Region Level]\n" : "";
    EXPECT_TRUE(test::EndsWith(out, c.line + level_note + "[+" + std::to_string(c.xp_after) + " xp]\n")) << out;
    EXPECT_EQ(RegionLevel, c.level < 9 ? c.level + 1 : 9);
    EXPECT_EQ(xp, c.xp_after);
    EXPECT_EQ(Region, 1);
  }
  // Level 4 is the lowest that shows the wall; at 3 nothing is printed.
  RegionLevel = 3;
  RunEncounter(kWall);
  EXPECT_EQ(TakeOutput(), "");
}

}  // namespace
}  // namespace vh
