/*
 * Runs beast and raider encounters one by one and checks their text, the region's level, the
 * experience and the kills they leave. A test sets the region's subtype and level, scripts the
 * player's answers and, where the branch depends on them, the rolls, then calls the encounter and
 * takes what it printed. Region is 1 while the area is unused and 0 after an encounter that
 * counts, so it is set back to 1 before a further one in the same test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/creature_table.h"
#include "combat/state.h"
#include "core/state.h"
#include "items/item_files.h"
#include "items/state.h"
#include "platform/input.h"
#include "steps/encounter_steps.h"
#include "support/game_fixture.h"
#include "world/encounter_fixture.h"
#include "world/encounters.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::Shows;
using test::MakeChampion;

// Places the player in the desert region "Cinder Flats", the name that the level notes and kill
// lines are checked for. The answer 2 is the weapon attack, and with MakeChampion one such blow
// ends a fight, so Blows(n) is the script for n opponents.
class BeastsTest : public test::EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    InRegion("Cinder Flats", "Desert");
  }
  static std::string Blows(int n) { return Repeated("2\n", n); }
};

TEST_F(BeastsTest, BattleRemnantsMoveTheLevelOnlyFromTwoUp) {
  struct Case {
    const char* subtype;
    int level;
    int bound;
    int roll;
    const char* shown;
    int level_after;
    int xp_after;
  };
  // A Titan region rolls out of 5 where the others roll out of 3, so outcomes 3 and 4 exist only
  // there. Roll 1 lowers the level just when it can: 4 becomes 3 with 20 experience, while 1 stays
  // 1 and earns nothing.
  const Case cases[] = {
      {"", 1, 3, 0, "one in red and one in blue. There is no distinguishable victor in the battle.\n", 1, 0},
      {"", 1, 3, 1, "mostly seem to be of the same gang of raiders.\n", 1, 0},
      {"", 4, 3, 1, "mostly seem to be of the same gang of raiders.\n[-1 Region Level]\n[+20 xp]\n", 3, 20},
      {"", 1, 3, 2, "all of the corpses have been charred.\n[+20 xp]\n", 1, 20},
      {"Titan", 5, 5, 3, "several streams of blood and guts, but strangely, no corpses\n[+30 xp]\n", 5, 30},
      {"Titan", 5, 5, 4, "this was no doubt the work of a titan.\n[+30 xp]\n", 5, 30},
  };
  for (const Case& c : cases) {
    RegionSubtype = c.subtype;
    RegionLevel = c.level;
    xp = 0;
    Region = 1;
    test::ScriptRolls({{c.bound, c.roll}});
    SetInput("\n");
    BattleRemnants();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.shown)) << c.subtype << c.roll << out;
    EXPECT_EQ(RegionLevel, c.level_after);
    EXPECT_EQ(Shows(out, "Region Level"), c.level_after != c.level);
    EXPECT_EQ(xp, c.xp_after);
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(BeastsTest, DistantExplosionStopsAtOneAndNine) {
  struct Case {
    int level;
    int roll;
    int level_after;
    bool notes;
  };
  // Roll 4 raises the level and roll 1 lowers it, within the limits of 1 and 9. Level 9 with roll
  // 3 and level 1 with roll 0 stay where they are, and then there is no experience either.
  for (const Case& c : {Case{9, 3, 9, false}, Case{1, 0, 1, false}, Case{5, 4, 6, true}, Case{5, 1, 4, true}}) {
    RegionLevel = c.level;
    Region = 1;
    test::ScriptRolls({{5, c.roll}});
    SetInput("\n");
    DistantExplosion();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, "You hear an explosion in the distance\n"));
    EXPECT_EQ(Shows(out, "[+20 xp]\n"), c.notes) << c.level << out;
    EXPECT_EQ(RegionLevel, c.level_after);
  }
}

TEST_F(BeastsTest, DistantRoarBringsATitanWhereTitansLive) {
  MakeChampion();
  RegionSubtype = "Titan";
  SetInput(Blows(1) + "\n");
  DistantRoar();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, " Titan charging right for you\n")) << out;
  EXPECT_TRUE(Shows(out, " Titan is now dead\n"));
  EXPECT_EQ(RegionLevel, 3);
  EXPECT_NE(SpecialKills.find(" Titan in Cinder Flats"), std::string::npos);

  // Carries on from the level 3 checked above, so one more roar makes it 4.
  RegionSubtype = "";
  Region = 1;
  SetInput("\n");
  DistantRoar();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You hear a roar in the distance\n[+1 Region Level]\n[+20 xp]\n")) << out;
  EXPECT_EQ(RegionLevel, 4);

  // A level-9 Dead region hears the roar and nothing else, and the area is used.
  RegionSubtype = "Dead";
  RegionLevel = 9;
  Region = 1;
  SetInput("\n");
  DistantRoar();
  out = TakeOutput();
  // Comparing everything from the phrase to the end proves that no level or experience note
  // follows.
  EXPECT_EQ(out.substr(out.find("You hear")), "You hear a roar in the distance\n");
  EXPECT_EQ(Region, 0);
}

TEST_F(BeastsTest, RaiderBand) {
  MakeChampion();
  // Never below level 3.
  RegionLevel = 2;
  SetInput("");
  RaiderBand();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);

  // A band beaten at level 3 leaves the region at level 2.
  RegionLevel = 3;
  SetInput(Blows(12));
  RaiderBand();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You encounter a roving group of bandits who's eyes light up when they spot you\n"));
  EXPECT_TRUE(Shows(out, "With the bandits dead Cinder Flats is now safer\n[-1 Region Level]\n")) << out;
  EXPECT_EQ(RegionLevel, 2);
  EXPECT_EQ(Op_Boss, 0);
  EXPECT_EQ(Op_Raider, 0);

  // Raider Blood at level 5: passing by is worth 10 x Int, with no key wait.
  RaiderBlood = 1;
  RegionLevel = 5;
  Region = 1;
  xp = 0;
  test::ScriptRolls({{3, 2}});
  SetInput("2\n");
  RaiderBand();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out,
                    "they recognise you as a raider and let you pass while cautiously warning you to keep your "
                    "distance.\n1) Attack them\n2) Pass by\n"))
      << out;
  // The exact match up to the end also rules out a further prompt. The 100 is 10 times an
  // intelligence of 10.
  EXPECT_EQ(out.substr(out.find("You pass the bandits")),
            "You pass the bandits as the cautiously watch you nervously\n[+100 xp]\n");
  EXPECT_EQ(RegionLevel, 5);

  // The lone raider of levels 3 and 4 who lets a raider walk past.
  RegionLevel = 3;
  Region = 1;
  test::ScriptRolls({{3, 2}});
  SetInput("2\n\n");
  RaiderBand();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, ", he seems recognise you as a raider and lets you walk past him\n1) Attack him\n2) Move on\n"))
      << out;
}

// The band's size is a roll of 6 plus 2; every member but the last is the
// same raider, and the last is the band's named leader, a kill worth a line of
// the special kills. At level 5 without Raider Blood the band's raider is made
// first and the size rolled right after it.
TEST_F(BeastsTest, RaiderBandOfTwoToSevenWithItsLeaderLast) {
  MakeChampion();
  for (int roll : {0, 5}) {
    const int members = roll + 2;
    SCOPED_TRACE("size roll " + std::to_string(roll));
    RegionLevel = 5;
    Region = 1;
    KillCount = 0;
    SpecialKills.clear();
    // Lets MakeCreature's own rolls pass first and fixes only the roll out of 6 that follows them,
    // the band's size: 0 gives two members, 5 gives seven.
    test::ScriptRollsAfter([] { MakeCreature(kRaiderKind); }, {{6, roll}});
    SetInput(Blows(members) + "\n");
    bool more_fights = false;
    // One blow is scripted for each expected member, so an extra fight finds no answer and throws
    // InputEnded. The output is taken before the failure is reported, so the next size starts with
    // an empty one.
    try {
      RaiderBand();
    } catch (const platform::InputEnded&) {
      more_fights = true;
    }
    const std::string out = TakeOutput();
    if (more_fights) {
      ADD_FAILURE() << "more than " << members << " fights";
      continue;
    }
    EXPECT_EQ(KillCount, members);
    std::vector<std::string> killed;
    const std::string head = "you killed the ";
    // Collects the name between "you killed the " and the end of its line, in the order of the
    // kills, so that the last can be compared with those before it.
    for (size_t at = out.find(head); at != std::string::npos; at = out.find(head, at + 1)) {
      const size_t from = at + head.size();
      killed.push_back(out.substr(from, out.find('\n', from) - from));
    }
    ASSERT_EQ(static_cast<int>(killed.size()), members);
    const std::string& leader = killed.back();
    for (int n = 0; n + 1 < members; ++n) {
      EXPECT_EQ(killed[n], killed.front()) << "fight " << n + 1 << " is not the band's raider";
      EXPECT_NE(killed[n], leader) << "fight " << n + 1 << " is against the leader";
    }
    // Equality and not a search: an entry for an ordinary member would lengthen the string and
    // fail the check.
    EXPECT_EQ(SpecialKills, "Tess Killed " + leader + " in Cinder Flats") << "the leader's kill, and only it";
    EXPECT_EQ(RegionLevel, 4);
  }
}

TEST_F(BeastsTest, WaspNestSizeAndTheDeadNest) {
  RegionLevel = 1;
  WaspNest();
  EXPECT_EQ(TakeOutput(), "");

  RegionLevel = 2;
  RegionSubtype = "Dead";
  SetInput("\n");
  WaspNest();
  EXPECT_TRUE(Shows(TakeOutput(), "you find the dusty and brittle remains of an overgrown wasps nest\n[+10 xp]\n"));

  MakeChampion();
  RegionSubtype = "";
  Region = 1;
  // One blow more than the seven wasps a nest can hold.
  SetInput(Blows(8) + "\n");
  WaspNest();
  const std::string out = TakeOutput();
  const std::string head = "you have encountered a wasps nest with ";
  ASSERT_TRUE(Shows(out, head)) << out;
  // std::stoi stops at the first character after the digits, so this is the announced count, which
  // the kills must then match.
  const int wasps = std::stoi(out.substr(out.find(head) + head.size()));
  EXPECT_GE(wasps, 3);
  EXPECT_LE(wasps, 7);
  int kills = 0;
  for (size_t at = out.find("you killed the "); at != std::string::npos; at = out.find("you killed the ", at + 1)) {
    ++kills;
  }
  EXPECT_EQ(kills, wasps);
}

TEST_F(BeastsTest, TitansAndTheirCrates) {
  MakeChampion();
  Looter = 2;
  struct Case {
    void (*encounter)();
    const char* subtype;
    const char* suffix;
    size_t crate;
  };
  const Case cases[] = {{&LevelNineTitan, "Hellzone", " Grand-Titan", 12},
                        {&LevelNineTitan, "", " Titan", 12},
                        {&GoliathTitan, "", " Goliath Titan", 22},
                        {&Goliath, "", " Goliath", 17}};
  for (const Case& c : cases) {
    RegionLevel = 9;
    RegionSubtype = c.subtype;
    Region = 1;
    SpecialKills.clear();
    // One blow, then 0 to leave the loot screen with the crate untouched, so that its full content
    // can be counted in the loot file.
    SetInput(Blows(1) + "0\n\n");
    c.encounter();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, std::string(c.suffix) + " charges at you!\n")) << out;
    EXPECT_TRUE(Shows(out, std::string(c.suffix) + " is dead! you notice it was carrying a large crate"));
    EXPECT_NE(SpecialKills.find(c.suffix), std::string::npos);
    std::vector<std::string> crate;
    ASSERT_TRUE(ReadItemFile(kLootFile, crate));
    EXPECT_EQ(crate.size(), c.crate) << c.suffix;
  }

  // Goliaths never come to a level-9 Dead region; the level-nine titan there is
  // the skull.
  RegionSubtype = "Dead";
  Region = 1;
  // Both calls are checked together: no output and Region still at 1 mean that neither counted as
  // an encounter.
  GoliathTitan();
  Goliath();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
  SetInput("\n");
  LevelNineTitan();
  EXPECT_TRUE(Shows(TakeOutput(),
                    "you pass by a massive skull that likely belonged to a titan... whatever killed it "
                    "is long gone\n[+10 xp]\n"));
}

}  // namespace
}  // namespace vh
