/*
 * Drives four roadside encounters (RoadsideCorpse, StrangeDirtPile, MakeshiftGrave and OldCarcass)
 * through typed input, then checks the text they show and the game globals they leave behind.
 * Chance is steered in two ways: some tests walk through seeds until an outcome turns up, others
 * script the rolls to force one. The player, region and opponent state is global and outlives a
 * run, so a test that loops sets up the region and the values it measures before each call. The
 * order is region and player first, then seed or scripted rolls, then input, then the encounter. A
 * Region of 0 afterwards is the sign that the area has been used up.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>

#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "inventory/state.h"
#include "items/state.h"
#include "platform/random.h"
#include "support/game_fixture.h"
#include "support/text.h"
#include "world/encounter_fixture.h"
#include "world/encounters.h"
#include "world/loot_pile.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::CountOf;
using test::Shows;

// Each test starts in a plain level 3 Desert; those that need other terrain, subtypes or levels
// call SetRegion again, also between runs, because an encounter leaves Region at 0.
class CorpsesTest : public test::EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    SetRegion("Desert", "", 3);
  }
  // The region name is fixed here, and the ambush test expects "Cinder Flats" in the text about
  // the safer region, so the two must change together.
  void SetRegion(const char* type, const char* subtype, int level) {
    InRegion("Cinder Flats", type, subtype, level);
  }
  // Answers: the typed choices, then loot-screen exits and weapon blows for
  // whatever follows.
  static std::string Then(const std::string& first) {
    std::string typed = first;
    // The 80 spare answers are a stock for fights of unknown length. Then("1\n0\n") yields 1, 0
    // and then eighty lines of 2.
    for (int k = 0; k < 80; ++k) typed += "2\n";
    return typed;
  }
  // Runs the encounter on seeds from 1 up until `wanted` holds for what it
  // showed; the state is set up afresh by `setup` before every seed. Returns
  // the output of the first fitting seed ("" when none of `tries` fits).
  std::string FirstSeedWhere(const std::function<void()>& setup, void (*encounter)(), const std::string& input,
                             const std::function<bool(const std::string&)>& wanted, int tries = 400) {
    for (int seed = 1; seed <= tries; ++seed) {
      setup();
      // Seeding comes after setup so that no roll made during setup can shift the sequence the
      // encounter sees. A test that replays seed_ has to keep this same order.
      platform::Srand(static_cast<unsigned>(seed));
      SetInput(input);
      // Drops whatever setup printed, so that wanted judges the encounter's own text alone.
      TakeOutput();
      encounter();
      std::string out = TakeOutput();
      if (wanted(out)) {
        // The search stops right after the fitting run, so the globals still hold that run's
        // results and callers can check hit points, experience or region level directly.
        seed_ = seed;
        return out;
      }
    }
    // This marks the test as failed but does not stop it: the caller goes on with an empty string,
    // and seed_ keeps its earlier value.
    ADD_FAILURE() << "no seed up to " << tries << " fits";
    return "";
  }
  // Seed of the latest successful search, 0 before the first one. It is quoted in failure messages
  // and reused to replay a run.
  int seed_ = 0;
};

// What follows the status header: its last line is the level banner.
std::string AfterHeader(const std::string& out) {
  // The last banner counts, not the first: text shown before it, such as the dirt pile's approach
  // menu, is cut away with the header. Without a banner the whole output is returned.
  const size_t banner = out.rfind("Region-");
  if (banner == std::string::npos) return out;
  return out.substr(out.find('\n', banner) + 1);
}

// Each row meets one of the two conditions, level 9 or the Hellzone subtype, and the Hellzone rows
// use low levels so that the level cannot be the cause. The rows also cover the four terrain
// phrases. Comparing the whole text shows that no search menu appears.
TEST_F(CorpsesTest, ScorchedCorpseAtLevelNineOrInAHellzone) {
  struct Case {
    const char* type;
    const char* subtype;
    int level;
    const char* place;
  };
  const Case cases[] = {{"Desert", "", 9, " half buried by the sands"},
                        {"City-Ruins", "Hellzone", 3, " in the middle of the road"},
                        {"Mountains", "Titan", 9, " laying against a stretch of rock"},
                        {"Craters", "Hellzone", 1, " laying among the crater rock"}};
  for (const Case& c : cases) {
    SetRegion(c.type, c.subtype, c.level);
    // Empties the pile before each row, so that an empty pile afterwards cannot be confused with
    // leftovers and shows that no loot was made.
    WriteFile("Loot.txt", "");
    SetInput("\n");
    RoadsideCorpse();
    EXPECT_EQ(AfterHeader(TakeOutput()), std::string("you pass by a completely scorched corpse") + c.place + "\n");
    EXPECT_TRUE(test::LootPile().empty()) << c.type;
    EXPECT_FLOAT_EQ(MerchantMoney, 0.0f);
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(CorpsesTest, ACorpseLeftUnsearchedUsesTheAreaAndPaysNothing) {
  // A known balance, so that any payment would show in the final check.
  player_Money = 100.0f;
  SetInput("2\n");
  RoadsideCorpse();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you find a dead corpse half buried by the sands\n1) Search the corpse\n2) Move on\n")) << out;
  EXPECT_TRUE(test::EndsWith(out, "you leave the corpse to rot\nPress any key to continue . . . \n"));
  EXPECT_FLOAT_EQ(player_Money, 100.0f);
  // The pile was made first and is left unseen; the next pass drops its money.
  const size_t items = test::LootPile().size();
  EXPECT_GE(items, 1u);
  EXPECT_LE(items, 5u);
  // The corpse's money is drawn even though nobody searched it. The same 10 to 50 shows up as the
  // player's gain when a corpse is looted.
  EXPECT_GE(MerchantMoney, 10.0f);
  EXPECT_LE(MerchantMoney, 50.0f);
  EXPECT_EQ(Region, 0);
}

TEST_F(CorpsesTest, NoAmbushAndNoMineInADeadLandOrNoMansLand) {
  for (const char* subtype : {"Dead", "Nomans"}) {
    // Collects the final roll of each run. Sixty quiet runs would prove little if the dangerous
    // rolls had never come up, so the set is checked after the loop.
    std::set<int> rolls;
    for (unsigned seed = 1; seed <= 60; ++seed) {
      SetRegion("Mountains", subtype, 5);
      // Experience and money are reset for each seed; otherwise the gains would add up and the
      // exact checks below would fail from the second seed on.
      xp = 0;
      player_Money = 100.0f;
      platform::Srand(seed);
      // The 1 searches the corpse and the 0 leaves the loot screen.
      SetInput(Then("1\n0\n"));
      RoadsideCorpse();
      // Randomiser holds the latest roll, so it must be read before anything else rolls.
      rolls.insert(Randomiser);  // the roll of 15 after the loot
      const std::string out = TakeOutput();
      EXPECT_TRUE(test::EndsWith(out, "With the body looted you move on\n[+30 xp]\nPress any key to continue . . . \n"))
          << subtype << " seed " << seed;
      EXPECT_FALSE(Shows(out, "beeping")) << seed;
      EXPECT_FALSE(Shows(out, "raiders")) << seed;
      EXPECT_EQ(xp, 30);
      EXPECT_GE(player_Money, 110.0f);
      EXPECT_LE(player_Money, 150.0f);
    }
    // The rolls that bring the ambush and the mine elsewhere came up too.
    EXPECT_EQ(rolls.count(1), 1u) << subtype;
    EXPECT_EQ(rolls.count(3), 1u) << subtype;
  }
}

TEST_F(CorpsesTest, AWonAmbushMakesTheRegionSaferAndLeavesNoSurrenderOffer) {
  const auto setup = [this] {
    SetRegion("Desert", "", 3);
    test::MakeChampion();
    // Low enough for a surrender offer against a raider who may give one.
    player_Hp_Max = 4'000'000;
  };
  const std::string out = FirstSeedWhere(setup, &RoadsideCorpse, Then("1\n0\n"),
                                         [](const std::string& o) { return Shows(o, "it was a trap!"); });
  const std::string head = "after you loot the corpse you turn to see you are surrounded by ";
  ASSERT_TRUE(Shows(out, head)) << out;
  // std::stoi reads the digits that follow the heading and stops at the first other character. The
  // assertion above guarantees that the heading is there to be found.
  const int raiders = std::stoi(out.substr(out.find(head) + head.size()));
  EXPECT_GE(raiders, 2) << "seed " << seed_;
  EXPECT_LE(raiders, 7);
  // Ties the number announced to the number fought: each raider must be met and killed, none
  // skipped or added.
  EXPECT_EQ(CountOf(out, "you killed the "), raiders) << "seed " << seed_;
  // Only the last raider is a fresh one who can surrender.
  EXPECT_EQ(CountOf(out, "6) Surrender\n"), 1) << "seed " << seed_;
  EXPECT_TRUE(Shows(out, "With the bandits dead and the ambush failed Cinder Flats is now safer\n[-1 Region Level]\n"));
  EXPECT_EQ(RegionLevel, 2);
  EXPECT_EQ(Op_Raider, 0);
  EXPECT_EQ(Op_Boss, 0);
}

// The rolls up to the one that brings the ambush do not depend on the level:
// a seed that brings it at level 3 brings nothing at levels 2 and 1, neither
// the ambush nor the plain way on.
TEST_F(CorpsesTest, NoAmbushAtLevelTwoOrBelow) {
  int level = 3;
  // Level is captured by reference, so the same setup serves the search at level 3 and the replays
  // at 2 and 1.
  const auto setup = [this, &level] {
    SetRegion("City-Ruins", "", level);
    test::MakeChampion();
  };
  // The returned text is not needed; the search is run for the seed it leaves in seed_.
  FirstSeedWhere(setup, &RoadsideCorpse, Then("1\n0\n"), [](const std::string& o) { return Shows(o, "it was a trap!"); });
  const unsigned ambush_seed = static_cast<unsigned>(seed_);
  // The loop changes the very variable that setup reads, so each pass builds its region at the new
  // level.
  for (level = 2; level >= 1; --level) {
    SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(ambush_seed));
    setup();
    platform::Srand(ambush_seed);
    SetInput(Then("1\n0\n"));
    TakeOutput();
    RoadsideCorpse();
    const std::string out = TakeOutput();
    // Proves that the replay reached the ambush roll. Without this, missing raiders could simply
    // mean that the rolls had gone another way.
    EXPECT_EQ(Randomiser, 1);  // the roll of 15 that brings the ambush above level 2
    EXPECT_FALSE(Shows(out, "raiders")) << out;
    EXPECT_FALSE(Shows(out, "With the body looted"));
    EXPECT_EQ(RegionLevel, level);
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(CorpsesTest, TheCorpsesLandmine) {
  const std::string opening = "Just as you finish looting the corpse you hear a high pitched beeping sound, ";
  struct Case {
    const char* ending;
    const char* notes;
    // With -1 the loss is random, so the expected note is built from the hit points actually lost.
    int hp_lost;  // -1: the roll of 5 to 8
    int max_lost;
    int xp;
  };
  const Case cases[] = {
      {"before you know it the corpse explodes, you are hurt but you survive", "[-25 HP]\n[-10 MAXHP]\n", 25, 10, 0},
      {"before you know it the corpse explodes, luckily the brunt of the blast is taken by the corpse and you leave "
       "with relatively minor wounds",
       "", -1, 0, 0},
      {"it's a landmine but it has rusted and doesn't work properly", "[+10 xp]\n", 0, 0, 10},
  };
  for (const Case& c : cases) {
    const auto setup = [this] {
      SetRegion("Desert", "Trap", 3);
      // Starting from 100 lets each loss be read off directly: the heavy blast leaves 75 of 90,
      // the rusted mine 100 of 100.
      player_Hp = player_Hp_Max = 100;
      xp = 0;
    };
    const std::string text = opening + c.ending + "\n";
    const std::string out = FirstSeedWhere(setup, &RoadsideCorpse, Then("1\n0\n"),
                                           [&text](const std::string& o) { return Shows(o, text); });
    // A survived blast has no key wait: the Enter wait of the area follows.
    const std::string tail = out.substr(out.find(text) + text.size());
    if (c.hp_lost >= 0) {
      EXPECT_EQ(tail, c.notes) << "seed " << seed_;
      EXPECT_EQ(player_Hp, 100 - c.hp_lost);
    } else {
      // The note must agree with the state: if 94 hit points remain, the text has to be "[-6 HP]".
      EXPECT_EQ(tail, "[-" + std::to_string(100 - player_Hp) + " HP]\n") << "seed " << seed_;
      // A loss of 5 to 8 from 100 leaves 92 to 95.
      EXPECT_GE(player_Hp, 92);
      EXPECT_LE(player_Hp, 95);
    }
    EXPECT_EQ(player_Hp_Max, 100 - c.max_lost);
    EXPECT_EQ(xp, c.xp);
  }

  // A blast that kills waits for a key and names the landmine.
  for (int seed = 1; seed <= 400; ++seed) {
    SetRegion("Desert", "Trap", 3);
    // Five hit points are no more than the weakest blast takes, so even a minor wound is enough to
    // kill.
    player_Hp = 5;
    platform::Srand(static_cast<unsigned>(seed));
    SetInput(Then("1\n0\n"));
    try {
      RoadsideCorpse();
    } catch (const LifeOver&) {
      const std::string out = TakeOutput();
      EXPECT_EQ(Op_Name, "Hidden Landmine") << "seed " << seed;
      EXPECT_TRUE(Shows(out, " HP]\nPress any key to continue . . . \n")) << out;
      return;
    }
    TakeOutput();
  }
  ADD_FAILURE() << "no seed set off a fatal landmine";
}

TEST_F(CorpsesTest, TheDirtPileIsRedrawnInHellzonesAndTrapRegions) {
  struct Case {
    const char* subtype;
    // Pairs of die size and scripted result, in the order they are rolled; {9, 5} makes a roll of
    // nine outcomes, 0 to 8, give 5.
    std::initializer_list<std::pair<int, int>> rolls;
    const char* starts;  // the start of what follows the header ("": nothing)
  };
  const char* kMirage = "You notice a strange looking pile of dirt, cautiously you approach and soon realize";
  const char* kMine = "you approach the strange pile of dirt, as you near it you hear a click sound";
  const char* kScorched = "you approach the pile of dirt and find a completely scorched and dead ants nest\n";
  // In a Hellzone a 0 on the roll of 3 draws the outcome again: 5, 0, 7 ends in the mirage of 7,
  // not the corpse of 5. In a Trap region a 1 on the roll of 2 gives the mine at once and a 0
  // draws again. A redrawn 3 is a mine there, while a 3 in a plain region shows nothing. The last
  // two rows have neither roll in between.
  const Case cases[] = {
      {"Hellzone", {{9, 5}, {3, 0}, {9, 7}}, kMirage},
      {"Hellzone", {{9, 7}, {3, 0}, {9, 4}}, kScorched},
      {"Trap", {{9, 0}, {2, 1}}, kMine},
      {"Trap", {{9, 7}, {2, 0}, {9, 4}}, kScorched},
      {"Trap", {{9, 1}, {2, 0}, {9, 3}}, kMine},
      {"", {{9, 3}}, ""},
      {"Titan", {{9, 8}}, kMine},
  };
  for (const Case& c : cases) {
    SetRegion("Craters", c.subtype, 4);
    // Several rows set off the mine, so health is restored each time to keep the damage from
    // adding up.
    player_Hp = player_Hp_Max = 100;
    test::ScriptRolls(c.rolls);
    SetInput("1\n");
    StrangeDirtPile();
    const std::string out = AfterHeader(TakeOutput());
    EXPECT_TRUE(test::StartsWith(out, c.starts)) << c.subtype << ": " << out;
    // Every string starts with an empty one, so the check above passes for any output here; this
    // one demands that nothing was shown.
    if (*c.starts == '\0') {
      EXPECT_EQ(out, "");
    }
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(CorpsesTest, WhatTheDirtPileHolds) {
  struct Case {
    const char* subtype;
    int outcome;
    const char* shown;
    int xp;
  };
  const char* kAbandoned =
      "You notice a strange looking pile of dirt, cautiously you approach and notice that it's an ant hill, you "
      "inspect it but it seems abandoned\n[+10 xp]\n";
  // The subtype changes what an outcome means. Outcomes 1 and 2 are live ants in a plain region
  // but an abandoned hill in a Dead one, and 3 is scorched, bombed or nothing at all depending on
  // the subtype.
  const Case cases[] = {
      {"Dead", 1, kAbandoned, 10},
      {"Dead", 2, kAbandoned, 10},
      {"Dead", 3, "you approach the pile of dirt and find a completely scorched and dead ants nest\n[+10 xp]\n", 10},
      {"Warzone", 3,
       "you approach the pile of dirt and see what must have at some point been a giant ants nest, it's been bombed "
       "and left in ruin\n[+10 xp]\n",
       10},
      {"Stormy", 3, "", 0},
      {"", 4, "you approach the pile of dirt and find a completely scorched and dead ants nest\n[+10 xp]\n", 10},
      {"", 7,
       "You notice a strange looking pile of dirt, cautiously you approach and soon realize there is no pile of dirt "
       "and that your eyes were playing tricks on you\n[+10 xp]\n",
       10},
  };
  for (const Case& c : cases) {
    SetRegion("Desert", c.subtype, 2);
    xp = 0;
    test::ScriptRolls({{9, c.outcome}});
    SetInput("1\n\n");
    StrangeDirtPile();
    const std::string out = AfterHeader(TakeOutput());
    // A row without text must also show no key prompt, so the prompt is added only to rows that
    // show something.
    EXPECT_EQ(out, *c.shown == '\0' ? "" : std::string(c.shown) + "Press any key to continue . . . \n")
        << c.subtype << " " << c.outcome;
    EXPECT_EQ(xp, c.xp);
  }

  // Moving on uses the area and shows nothing more.
  SetRegion("Desert", "", 2);
  SetInput("2\n");
  StrangeDirtPile();
  EXPECT_TRUE(test::EndsWith(TakeOutput(), "1) Approach it\n2) Move on\n\n0) Inventory\n"));
  EXPECT_EQ(Region, 0);
}

TEST_F(CorpsesTest, TheDirtPilesStashesAndAnts) {
  struct Case {
    int outcome;
    const char* shown;
    int kind;  // of every item (0: any)
  };
  const Case cases[] = {{0, "you approach the pile of dirt and find a small stash of loot\n", 0},
                        {6, "you approach the pile of dirt and find a small stockpile of gathered plants\n", 6}};
  for (const Case& c : cases) {
    SetRegion("Desert", "", 2);
    test::ScriptRolls({{9, c.outcome}});
    // The 0 leaves the loot screen without taking anything, so the pile can still be inspected
    // below.
    SetInput("1\n0\n");
    StrangeDirtPile();
    EXPECT_TRUE(Shows(TakeOutput(), std::string(c.shown) + "Press any key to continue . . . \n"));
    const auto pile = test::LootPile();
    EXPECT_GE(pile.size(), 1u);
    EXPECT_LE(pile.size(), 5u);
    if (c.kind != 0) {
      // The whole pile must be of the wanted kind, not just one item in it.
      EXPECT_EQ(test::CountOfKind(pile, c.kind), static_cast<int>(pile.size()));
    }
  }

  // The ant hill: 3 to 7 ants, all fought; a lone ant is one fight.
  test::MakeChampion();
  SetRegion("Desert", "", 2);
  test::ScriptRolls({{9, 1}});
  SetInput(Then("1\n"));
  StrangeDirtPile();
  std::string out = TakeOutput();
  const std::string head = "cautiously you approach but it's too late, you have encountered an ant hill with ";
  ASSERT_TRUE(Shows(out, head)) << out;
  const int ants = std::stoi(out.substr(out.find(head) + head.size()));
  EXPECT_GE(ants, 3);
  EXPECT_LE(ants, 7);
  EXPECT_EQ(CountOf(out, "you killed the "), ants);

  SetRegion("Desert", "", 2);
  test::ScriptRolls({{9, 2}});
  SetInput(Then("1\n"));
  StrangeDirtPile();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you have encountered an ant hill, a lone ")) << out;
  EXPECT_EQ(CountOf(out, "you killed the "), 1);
}

TEST_F(CorpsesTest, TheCorpseInTheDitch) {
  // Left: nothing paid, the pile unseen.
  SetRegion("Desert", "", 2);
  player_Money = 100.0f;
  test::ScriptRolls({{9, 5}});
  // The 1 approaches the pile, and the 2 then leaves the corpse found there.
  SetInput("1\n2\n");
  StrangeDirtPile();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "finding a corpse in a little dirt ditch\n1) Loot the corpse\n2) Move on\n"));
  EXPECT_TRUE(test::EndsWith(out, "you leave the corpse to rot\nPress any key to continue . . . \n"));
  EXPECT_FLOAT_EQ(player_Money, 100.0f);

  // Looted outside a Trap region: the money, then 3 x Int experience.
  SetRegion("Desert", "", 2);
  xp = 0;
  test::ScriptRolls({{9, 5}});
  SetInput("1\n1\n0\n");
  StrangeDirtPile();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you loot $"));
  EXPECT_TRUE(test::EndsWith(out, "With the body looted you move on\n[+30 xp]\nPress any key to continue . . . \n"));
  // The balance is still the 100 from the first half, which was checked to be untouched, so a find
  // of 10 to 50 gives 110 to 150.
  EXPECT_GE(player_Money, 110.0f);
  EXPECT_LE(player_Money, 150.0f);
  EXPECT_EQ(xp, 30);
}

TEST_F(CorpsesTest, TheGraveNamesTheBuried) {
  bool named = false;
  bool initials = false;
  // Which form the marker takes depends on the seed, so the loop runs until both the name and the
  // initials have been seen, or gives up after 40 seeds and fails below.
  for (unsigned seed = 1; seed <= 40 && !(named && initials); ++seed) {
    SetRegion("Desert", "", 3);
    platform::Srand(seed);
    SetInput("\n");
    MakeshiftGrave();
    const std::string out = AfterHeader(TakeOutput());
    EXPECT_EQ(Region, 0);
    EXPECT_FALSE(Shows(out, "rises")) << "fought only in a Hellzone";
    const std::string name_head = "You find a small makeshift grave, on the wooden grave marker the name '";
    const std::string initials_head = "You find a small makeshift grave, on the wooden grave marker the initials '";
    const bool by_name = test::StartsWith(out, name_head);
    // Stops the test on any other text, because the offsets below are valid only after one of the
    // two headings.
    ASSERT_TRUE(by_name || test::StartsWith(out, initials_head)) << out;
    const size_t from = (by_name ? name_head : initials_head).size();
    // Both headings end in the opening quote, so the buried name runs from there to the next
    // quote. A name with an apostrophe in it would be cut short and fail the next check.
    const std::string buried = out.substr(from, out.find('\'', from) - from);
    EXPECT_EQ(out.substr(from + buried.size()), "' is scrawled\n");
    EXPECT_TRUE(test::StartsWith(Op_Name, buried + " the ")) << Op_Name;
    // The joining " the " is five characters long, so a longer Op_Name means that something
    // follows it.
    EXPECT_GT(Op_Name.size(), buried.size() + 5);
    if (by_name) {
      named = true;
    } else {
      initials = true;
      EXPECT_GE(buried.size(), 2u);
      EXPECT_LE(buried.size(), 3u);
      // The cast is needed because std::isupper is undefined for negative char values.
      for (char letter : buried) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(letter))) << buried;
    }
  }
  EXPECT_TRUE(named);
  EXPECT_TRUE(initials);
}

TEST_F(CorpsesTest, TheOldCarcassNamesACreature) {
  // Cleared first, so that a name found afterwards must have been set by the encounter and not
  // left over.
  Op_Name.clear();
  SetInput("\n");
  OldCarcass();
  const std::string out = AfterHeader(TakeOutput());
  ASSERT_FALSE(Op_Name.empty());
  EXPECT_EQ(out, "You find the corpse of a " + Op_Name + ", it's clearly been here for a while\n");
  EXPECT_EQ(Region, 0);
}

}  // namespace
}  // namespace vh
