/*
 * Plays single desert encounters from start to finish and checks the text they print and the game
 * globals they leave behind. A test sets globals such as Region and player_Money, scripts the
 * coming rolls as pairs of bound and result, queues the typed answers, calls the encounter's
 * handler and then reads the output with TakeOutput. The globals outlive each call, so loops over
 * cases put Region back to 1 and renew whatever the last case spent. Whether Region ends at 0 or
 * still at 1 is part of what is checked, since some encounters use up the area and others do not.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "combat/state.h"
#include "core/control.h"
#include "core/roll.h"
#include "core/state.h"
#include "inventory/state.h"
#include "items/state.h"
#include "steps/encounter_steps.h"
#include "support/game_fixture.h"
#include "support/text.h"
#include "world/desert_fixture.h"
#include "world/encounters.h"
#include "world/explore_loop.h"
#include "world/loot_pile.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::MakeChampion;
using test::CountOf;
using test::Shows;


// Adds a helper for the nomad tests, which need a nomad faction in a chosen one of the three
// faction slots.
class DesertFarTest : public test::DesertEncounterTest {
 protected:
  // Clears all three types first, so exactly one slot holds type 1, the type the nomad encounters
  // look for. Names and populations of the other two slots stay as they were. NomadsIn(2, 12), for
  // instance, leaves FactType2 at 1 and FactPop2 at 12, with types 1 and 3 at 0.
  void NomadsIn(int slot, int pop) {
    FactType1 = FactType2 = FactType3 = 0;
    (slot == 1 ? FactType1 : slot == 2 ? FactType2 : FactType3) = 1;
    (slot == 1 ? FactName1 : slot == 2 ? FactName2 : FactName3) = "Wandering Ash";
    (slot == 1 ? FactPop1 : slot == 2 ? FactPop2 : FactPop3) = pop;
  }
};

// The whole line with its newline, so that counting it in the output counts how often the hermit
// has asked.
const char* const kHermitAsks =
    "A scruffy hermit emerges from the pile of cars and upon seeing you asks if you could spare a dollar or two\n";
// Printed once for each gift the player picks but cannot pay.
const char* const kHermitSad = "You go to hand the hermit the money before you realise you don't have it, he looks sad\n";

// Answers 1, 2 and 3 offer $1, $2 and $100, and 5 leaves. With $1.50 the $2 gift fails and the
// hermit asks once in all; with $0.50 the $1 gift fails, he asks again and the 5 ends it, which
// makes two prompts.
TEST_F(DesertFarTest, HermitShortOfMoney) {
  struct Case {
    float money;
    const char* typed;
    int prompts;
  };
  // Short of $2 the encounter ends; short of $1 or $100 he asks again.
  const Case cases[] = {{1.5f, "2\n", 1}, {0.5f, "1\n5\n", 2}, {99.0f, "3\n5\n", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    player_Money = c.money;
    Region = 1;
    // A 0 out of 10 puts the hermit at the pile; HermitAttacked shows that a 1 leaves the pile
    // alone.
    test::ScriptRolls({{10, 0}});
    SetInput(c.typed);
    CarPile();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "You find a charred pile of cars and car frames\n")) << out;
    EXPECT_EQ(CountOf(out, kHermitAsks), c.prompts) << out;
    EXPECT_EQ(CountOf(out, kHermitSad), 1);
    // A gift that fails must take nothing, not even the part the player does have.
    EXPECT_FLOAT_EQ(player_Money, c.money);
    EXPECT_EQ(Region, 0);
  }
}

// The inventory's guitar clears the shared loop flag; the hermit still asks
// again after a gift the player cannot pay.
TEST_F(DesertFarTest, HermitAsksAgainAfterTheGuitar) {
  WriteFile("Inventory.txt", "Guitar.3.8.2.1.14.Six strings.\n");
  player_Money = 0.5f;
  test::ScriptRolls({{10, 0}});
  // The first 0 opens the inventory from the hermit's menu, and the last two answers, 1 and 5, are
  // again for the hermit: a gift that fails, then leaving. What lies between them is spent in the
  // inventory.
  SetInput("0\n1\n1\n3\n0\n0\n1\n5\n");
  CarPile();
  const std::string out = TakeOutput();
  // He asks at the start, after the inventory closes and after the failed gift.
  EXPECT_EQ(CountOf(out, kHermitAsks), 3) << out;
  EXPECT_EQ(CountOf(out, kHermitSad), 1);
  EXPECT_EQ(Region, 0);
}

// Each gift has its own bound for the bag roll, 25, 15 or 5, and a 0 wins the bag, so a larger
// gift makes the bag likelier. A bag brings 200, 400 or 600 xp and, with Looter at 1, a pile of 2,
// 3 or 4 items. The other rolls tried here earn thanks and 10 xp.
TEST_F(DesertFarTest, HermitGifts) {
  struct Case {
    const char* typed;
    int bag_bound;
    int bag_roll;
    float money_after;
    int xp_after;
    int items;  // -1: no bag
  };
  Looter = 1;
  const Case cases[] = {
      {"1\n", 25, 0, 99.0f, 200, 2},  {"1\n", 25, 3, 99.0f, 10, -1}, {"2\n", 15, 0, 98.0f, 400, 3},
      {"3\n", 5, 0, 0.0f, 600, 4},    {"3\n", 5, 4, 0.0f, 10, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + std::to_string(c.bag_roll));
    player_Money = 100.0f;
    xp = 0;
    Region = 1;
    // Keeps an earlier case's pile from being counted as this one's.
    std::remove("Loot.txt");
    test::ScriptRolls({{10, 0}, {c.bag_bound, c.bag_roll}});
    // The added 0 leaves the loot screen that a bag opens.
    SetInput(std::string(c.typed) + "0\n");
    CarPile();
    const std::string out = TakeOutput();
    EXPECT_FLOAT_EQ(player_Money, c.money_after);
    EXPECT_EQ(xp, c.xp_after);
    if (c.items < 0) {
      EXPECT_TRUE(Shows(out, "The hermit thanks you\n[+10 xp]\n")) << out;
    } else {
      EXPECT_TRUE(Shows(out, "he pulls out a bag and hands it to you\n")) << out;
      EXPECT_EQ(test::LootPile().size(), static_cast<size_t>(c.items));
    }
    EXPECT_EQ(Region, 0);
  }
}

// The second roll picks which hermit is fought, and with him the bound of the dollar roll: 15 for
// the helpless one, 50 for the hardy one, 30 for the plain one.
TEST_F(DesertFarTest, HermitAttacked) {
  struct Case {
    int kind;
    int dollar_bound;
    int dollar_roll;
    const char* name;
  };
  const Case cases[] = {{1, 15, 14, "Helpless Hermit"}, {0, 50, 49, "Hardy Hermit"}, {5, 30, 0, "Hermit"}};
  for (const Case& c : cases) {
    MakeChampion();
    player_Money = 0.0f;
    Region = 1;
    // All three rolls are scripted in a row, so the dollars have to be drawn before the fight
    // begins; a draw made after the fight's own rolls would not match.
    test::ScriptRolls({{10, 0}, {10, c.kind}, {c.dollar_bound, c.dollar_roll}});
    SetInput("4\n2\n");
    CarPile();
    const std::string out = TakeOutput();
    // The find is the roll plus 5: 14 gives $19, 49 gives $54 and 0 gives the least, $5.
    const int dollars = c.dollar_roll + 5;
    EXPECT_TRUE(Shows(out, std::string("With the ") + c.name + " dead, you search the car pile and find a few dollars\n[+$" +
                               std::to_string(dollars) + "]\n"))
        << out;
    EXPECT_FLOAT_EQ(player_Money, static_cast<float>(dollars));
  }
  // No hermit: the pile alone, with a key wait.
  Region = 1;
  test::ScriptRolls({{10, 1}});
  CarPile();
  const std::string out = TakeOutput();
  EXPECT_FALSE(Shows(out, "scruffy hermit"));
  EXPECT_TRUE(Shows(out, "You find a charred pile of cars and car frames\nPress any key to continue . . . \n"));
  EXPECT_EQ(Region, 0);
}

// The number and name in the report must come from the slot that holds the nomads. The sentence
// also ends differently by slot: slot 1 stops after "12 Wandering Ash", while slots 2 and 3 go on
// with "'s in the area".
TEST_F(DesertFarTest, LoneNomadReportNamesItsSlot) {
  NomadFriend = 1;
  for (int slot : {1, 2, 3}) {
    NomadsIn(slot, 12);
    Region = 1;
    SetInput("\n");
    LoneNomad();
    const std::string out = TakeOutput();
    const std::string report = "You notice a lone passing nomad he is a nomad of Wandering Ash\nThe nomad nods and passes "
                               "you by, telling you as he passes that Cinder Flats has 12 Wandering Ash";
    EXPECT_TRUE(Shows(out, report + (slot == 1 ? "\n" : "'s in the area\n"))) << out;
    EXPECT_EQ(Region, 0);
  }
  // NomadFriend is asked for exactly 1.
  NomadFriend = 2;
  Region = 1;
  // With NomadFriend at 2 the nomad's mood is rolled instead: a 1 ignores the player, and a 0, as
  // in the next test, attacks.
  test::ScriptRolls({{2, 1}});
  SetInput("\n");
  LoneNomad();
  EXPECT_TRUE(Shows(TakeOutput(), "The nomad ignores you\n"));
}

TEST_F(DesertFarTest, LoneNomadsGreatKillIsBookedOnlyAfterAWin) {
  NomadsIn(2, 12);
  // Fleeing comes first because both turns share one population: it must still be 12 after the
  // flight and 11 after the win.
  for (bool flee : {true, false}) {
    if (flee) {
      MakeRunner();
    } else {
      MakeChampion();
    }
    SpecialKills = "Tess Killed Old Tom in Elsewhere";
    Region = 1;
    // The first roll makes the nomad attack, and the second makes him one of "The Great" rather
    // than a plain warrior.
    test::ScriptRolls({{2, 0}, {3, 0}});
    SetInput(flee ? "3\n" : "2\n");
    LoneNomad();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "The nomad attacks you\n")) << out;
    // The rest of the name is not scripted, so only its start is checked. The win below builds its
    // expected entry from Op_Name, hence the assertion that stops the test here.
    ASSERT_EQ(Op_Name.rfind("The Great ", 0), 0u) << Op_Name;
    if (flee) {
      EXPECT_EQ(SpecialKills, "Tess Killed Old Tom in Elsewhere");
      EXPECT_EQ(FactPop2, 12);
    } else {
      EXPECT_EQ(SpecialKills, "Tess Killed Old Tom in Elsewhere\nTess Killed " + Op_Name + " in Cinder Flats");
      EXPECT_EQ(FactPop2, 11);
    }
    EXPECT_EQ(Region, 0);
  }
  // A warrior of the faction is no special kill.
  SpecialKills.clear();
  Region = 1;
  test::ScriptRolls({{2, 0}, {3, 2}});
  SetInput("2\n");
  LoneNomad();
  EXPECT_TRUE(Shows(TakeOutput(), "you killed the Warrior of Wandering Ash\n"));
  EXPECT_EQ(SpecialKills, "");
  // A plain warrior still counts as a member lost: 12, then 11 after the Great one, now 10.
  EXPECT_EQ(FactPop2, 10);
}

TEST_F(DesertFarTest, DyingNomadsPileIsMadeFirst) {
  // A live nomad: a line over the last screen, nothing waits, the pile made.
  NomadsIn(3, 1);
  // The first roll sets the bound of the second, and the pile is the second result plus one: 2
  // gives a bound of 3, and 2 out of 3 gives 3 items. In the same way 4 then 3 gives 4 items, and
  // 0 then 0 gives 1.
  test::ScriptRolls({{5, 2}, {3, 2}});
  DyingNomad();
  EXPECT_EQ(TakeOutput(),
            "You notice a dying man sat in the dust, you approach and notice he is a nomad of Wandering Ash\n");
  // The visit uses up the last nomad, which is what makes the man in the next visit a dead one.
  EXPECT_EQ(FactPop3, 0);
  EXPECT_EQ(test::LootPile().size(), 3u);
  EXPECT_EQ(Region, 1);

  // Once the faction is gone he is dead, and his pile waits for the player.
  test::ScriptRolls({{5, 4}, {5, 3}});
  SetInput("1\n0\n");
  DyingNomad();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You notice a dead man in the dust, you approach and notice he is a nomad of Wandering "
                         "Ash\n1) Loot his corpse\n2) Move on\n"))
      << out;
  EXPECT_TRUE(Shows(out, "you begin to rummage through his pockets and bags\n"));
  EXPECT_TRUE(Shows(out, "[4 items]"));
  // The population stays at 0 and must not go negative.
  EXPECT_EQ(FactPop3, 0);
  EXPECT_EQ(Region, 1);

  // Without nomads the pile is made unseen.
  FactType3 = 0;
  test::ScriptRolls({{5, 0}, {1, 0}});
  DyingNomad();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(test::LootPile().size(), 1u);
}

// The sandstorm's reset to one explored area, seen by the pass's loop tail.
TEST_F(DesertFarTest, SandstormAtTheLastArea) {
  struct Case {
    int size;
    int roll;
    bool ends;
  };
  for (auto [size, roll, ends] : {Case{1, 1, true}, Case{2, 1, false}, Case{5, 0, false}}) {
    SCOPED_TRACE("size " + std::to_string(size));
    RegionSize = size;
    // One area short of the end, so without the storm's reset the next explored area would
    // complete the region.
    RegionExplored = size - 1;
    player_Hp = 50;
    reqxp = 1000000;
    Region = 1;
    AreaCount = 0;
    // The 78 out of 168 is the pass's own draw, which leads to the sandstorm; the second pair is
    // the storm's roll.
    test::ScriptRolls({{168, 78}, {10, roll}});
    SetInput("\n\n\n\n");
    ExplorationPass();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "[Explored Region areas reset]\n")) << out;
    // The reset leaves one explored area. In a region of size 1 that is all of it and the region
    // is cleared; in one of 2 or 5 areas the exploring goes on from 1.
    EXPECT_EQ(Shows(out, "Cinder Flats Region has been cleared!"), ends) << out;
    EXPECT_EQ(AreaCount, 0);
    if (ends) {
      EXPECT_EQ(RegionExplored, 0);
      EXPECT_EQ(Region, 0);
    } else {
      EXPECT_EQ(RegionExplored, 1);
      EXPECT_EQ(Region, 1);
    }
  }
}

TEST_F(DesertFarTest, SandstormOutcomes) {
  struct Case {
    int roll;
    int hp;
    const char* shown;
    int hp_after;
  };
  const Case cases[] = {
      {0, 50, "and many things have changed\n[Explored Region areas reset]\n[-5 hp]\n", 45},
      {4, 50, "You manage to ride out the storm unharmed\n", 50},
      {8, 50, "Something hits you during the storm cutting you\n[-5 hp]\n", 45},
      {9, 5, "Something hits you during the storm cutting you\n[-5 hp]\nPress any key to continue . . . \nYou succumb "
             "to your wounds and die\n",
       0},
  };
  for (const Case& c : cases) {
    player_Hp = c.hp;
    RegionExplored = 4;
    test::ScriptRolls({{10, c.roll}});
    // Even the deadly case returns normally: the storm tells of the death and leaves player_Hp at
    // 0 without throwing.
    DesertSandstorm();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "you notice a change in the winds and soon a fully fledged desert storm hit you\n")) << out;
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_EQ(player_Hp, c.hp_after);
    EXPECT_EQ(RegionExplored, c.roll == 0 ? 1 : 4);
    EXPECT_EQ(Region, 1);
  }
}

// The storm's roll comes between its two headers; a drugged header draws a
// colour into Randomiser for every role it sets, and the storm keeps its own.
TEST_F(DesertFarTest, SandstormKeepsItsRollThroughADruggedHeader) {
  // Indexed by the storm's roll: 0 and 1 reset the explored areas, 0 with a wound as well, 2 to 6
  // pass unharmed, and 7 to 9 cut the player.
  const char* const outcomes[] = {
      "[Explored Region areas reset]\n[-5 hp]\n", "[Explored Region areas reset]\nPress any key",
      "You manage to ride out the storm unharmed\n", "You manage to ride out the storm unharmed\n",
      "You manage to ride out the storm unharmed\n", "You manage to ride out the storm unharmed\n",
      "You manage to ride out the storm unharmed\n", "cutting you\n[-5 hp]\n",
      "cutting you\n[-5 hp]\n", "cutting you\n[-5 hp]\n",
  };
  int told = 0;
  for (unsigned int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The roll the storm draws: what follows one drugged header.
    Drugged = 1;
    DruggedCount = 50;
    Seed(seed);
    // Drawn here just to move the generator as far as the storm's first header will, so that the
    // Roll(10) after it is the one the storm will get from the same seed.
    Frame();
    const int roll = Roll(10);
    TakeOutput();

    // Puts the drugged state back so that the replay starts exactly as the rehearsal did.
    DruggedCount = 50;
    player_Hp = 50;
    RegionExplored = 4;
    Region = 1;
    Seed(seed);
    DesertSandstorm();
    const std::string out = TakeOutput();
    const size_t second_screen = out.find("storm hit you\n");
    ASSERT_NE(second_screen, std::string::npos) << out;
    EXPECT_TRUE(Shows(out.substr(second_screen), outcomes[roll])) << roll << "\n" << out;
    EXPECT_EQ(RegionExplored, roll <= 1 ? 1 : 4);
    EXPECT_EQ(player_Hp, roll == 0 || roll >= 7 ? 45 : 50);
    // Counts the seeds where Randomiser no longer agrees with the roll. In the others a storm that
    // wrongly reread Randomiser could still pass.
    if (Randomiser % 10 != roll) ++told;
  }
  EXPECT_GT(told, 0) << "the header must have moved Randomiser for these cases to tell";
}

TEST_F(DesertFarTest, SandmanAmbushFledThreeTimesEndsAfterThreeFights) {
  MakeRunner();
  SetInput("3\n3\n3\n");
  SandmanAmbush();
  const std::string out = TakeOutput();
  EXPECT_EQ(CountOf(out, "you managed to escape!\n"), 3) << out;
  // Each flight must take one Sandman off the count, or the ambush would go on asking for fights
  // beyond the three answers.
  EXPECT_EQ(EncounterPop, 0);
  EXPECT_EQ(Region, 1);
}

TEST_F(DesertFarTest, DesertDungeonsDrawFromTheFirstKindsOnly) {
  struct Case {
    void (*handler)();
    int kinds;
    int type;  // the family of the last kind allowed
  };
  const Case cases[] = {{&DesertDungeon59, 21, 11}, {&DesertDungeon60, 20, 9}, {&DesertDungeon73, 22, 12}};
  for (const Case& c : cases) {
    Region = 1;
    // A value whose remainder by the bound is its last kind, and by the
    // full table's 26 another family.
    test::NextRandIs(2 * c.kinds - 1);
    // Move on, whether the dungeon is locked or not.
    SetInput("2\n3\n");
    c.handler();
    EXPECT_EQ(DungeonType, c.type) << c.kinds;
    EXPECT_EQ(ForceDungeon, 0);
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(DesertFarTest, OpenGraveBoatAndTumbleweed) {
  Looter = 2;
  // The 1 out of 2 fills the grave, and the last roll plus one is the number of items: 5 gives 6.
  test::ScriptRolls({{2, 1}, {4, 3}, {6, 5}});
  SetInput("0\n");
  OpenGrave();
  EXPECT_TRUE(Shows(TakeOutput(), "You find an open grave with a few things stashed inside\n"));
  EXPECT_EQ(test::LootPile().size(), 6u);
  Region = 1;
  test::ScriptRolls({{2, 0}});
  SetInput("\n");
  OpenGrave();
  EXPECT_TRUE(Shows(TakeOutput(), "You find an empty open grave\n"));

  Region = 1;
  // The top roll shows that the haul is the roll plus one, 239 giving 240.
  test::ScriptRolls({{240, 239}});
  SetInput("1\n");
  RustyBoat();
  EXPECT_TRUE(Shows(TakeOutput(), "You take 240 Scrap from the Boat\n"));
  EXPECT_EQ(Scrap, 240);
  EXPECT_EQ(Region, 0);

  MakeChampion();
  Region = 1;
  test::ScriptRolls({{5, 0}});
  SetInput("2\n");
  Tumbleweed();
  EXPECT_TRUE(Shows(TakeOutput(), "you killed the Tumbleweed Monster\n"));
  EXPECT_EQ(Region, 0);
}

TEST_F(DesertFarTest, DesertDevilOnlyFromLevelThree) {
  // Below level 3 the handler must return before it prints anything, even a header.
  RegionLevel = 2;
  DesertDevilAttack();
  EXPECT_EQ(TakeOutput(), "");
  RegionLevel = 3;
  MakeChampion();
  SetInput("2\n");
  DesertDevilAttack();
  EXPECT_TRUE(Shows(TakeOutput(), "you killed the Desert Devil\n"));
  EXPECT_EQ(Region, 1);
}

}  // namespace
}  // namespace vh
