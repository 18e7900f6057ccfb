/*
 * Tests one region's exploration from the draw of an encounter number to the region's end. A pass
 * draws a number and runs its encounter; an encounter that uses the area sets Region to 0, and the
 * loop's tail then counts the area and puts Region back to 1. When the explored areas reach the
 * region's size, the end pays experience, raises levels and extends the travel text in
 * RegionVisit. All of these steps talk through globals, so a test sets the ones it depends on,
 * scripts rolls as pairs of bound and result, and only then makes its call.
 */
#include <gtest/gtest.h>

#include <climits>

#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "inventory/state.h"
#include "platform/sound.h"
#include "support/game_fixture.h"
#include "world/explore.h"
#include "world/explore_loop.h"
#include "world/roll_script.h"

namespace vh {
namespace {

class ExploreTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    PlayerName = "Tess";
    player_Level = 1;
    // Region 1 marks an area not yet used, so a test that wants the tail to count one sets it to 0
    // itself.
    Region = 1;
    RegionName = "Cinder Flats";
    RegionType = "Desert";
    RegionSubtype = "";
    RegionLevel = 3;
    RegionSize = 10;
    RegionExplored = 0;
  }
};

// The draw: the plain roll, then the half-way peak, then the storm, then the
// developer prompt; a later one wins.
TEST_F(ExploreTest, OverridePrecedence) {
  struct Case {
    const char* type;
    const char* subtype;
    int size;
    int explored;
    int storm_roll;  // -1: no storm roll is made
    int expected;
  };
  // The plain roll is scripted to 17 in every case.
  const Case cases[] = {
      {"Desert", "", 7, 3, -1, 17},              // the peak is for mountains only
      {"Mountains", "", 7, 3, -1, 94},           // 7 / 2 is 3
      {"Mountains", "", 7, 2, -1, 17},
      {"Mountains", "", 1, 0, -1, 94},           // 1 / 2 is 0: the first pass
      {"Mountains", "Stormy", 7, 3, 0, 154},     // the storm replaces the peak
      {"Mountains", "Stormy", 7, 3, 4, 94},
      {"Desert", "Stormy", 7, 3, 0, 154},
      {"Desert", "Stormy", 7, 3, 14, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + "/" + c.subtype + " size " + std::to_string(c.size) + " explored " +
                 std::to_string(c.explored));
    RegionType = c.type;
    RegionSubtype = c.subtype;
    RegionSize = c.size;
    RegionExplored = c.explored;
    // The roll of 15 is scripted only for Stormy regions, as no other region makes it. A result of
    // 0 brings the storm, number 154; the 4 and 14 in the table do not.
    if (c.storm_roll < 0) {
      test::ScriptRolls({{168, 17}});
    } else {
      test::ScriptRolls({{168, 17}, {15, c.storm_roll}});
    }
    EXPECT_EQ(DrawEncounterNumber(), c.expected);
    // The drawn number is also left in the global Randomiser, which must agree with the returned
    // value.
    EXPECT_EQ(Randomiser, c.expected);
  }
  EXPECT_EQ(TakeOutput(), "");
}

// Without the prompt these settings would give 154: the peak applies because 7 / 2 is 3, and the
// storm roll of 0 replaces it. The three bad answers are a non-number, one past the top and one
// below the bottom. Each costs one error line and another read, while the prompt itself is printed
// once.
TEST_F(ExploreTest, DeveloperModeReplacesEveryOverride) {
  ForceEncounter = 1;
  RegionType = "Mountains";
  RegionSubtype = "Stormy";
  RegionSize = 7;
  RegionExplored = 3;
  test::ScriptRolls({{168, 17}, {15, 0}});
  SetInput("x\n168\n-1\n42\n");
  EXPECT_EQ(DrawEncounterNumber(), 42);
  const std::string dashes(72, '-');
  const std::string error = "[ERROR: PLEASE ENTER BETWEEN 0 AND 167]\n";
  EXPECT_EQ(TakeOutput(), "\f\n" + dashes + "\nDEVMODE : Please enter a number between 0 and 167 to force an encounter\n" +
                              dashes + "\n" + error + error + error);
}

// Warzone is the counter-case that keeps its factions. The rolls are left unscripted because the
// drawn number does not matter here.
TEST_F(ExploreTest, NomansAndDeadRegionsLoseTheirFactions) {
  for (const char* subtype : {"Nomans", "Dead", "Warzone"}) {
    RegionSubtype = subtype;
    FactType1 = 1;
    FactType2 = 2;
    FactType3 = 3;
    DrawEncounterNumber();
    const bool cleared = std::string(subtype) != "Warzone";
    EXPECT_EQ(FactType1 == 0 && FactType2 == 0 && FactType3 == 0, cleared) << subtype;
  }
}

// A pass whose number holds nothing leaves no trace.
TEST_F(ExploreTest, NoOpPassLeavesNoTrace) {
  // The counters start above zero so that a reset would show as well as an increment.
  AreaCount = 4;
  RegionExplored = 2;
  test::ScriptRolls({{168, 10}});
  ExplorationPass();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
  EXPECT_EQ(RegionExplored, 2);
  EXPECT_EQ(AreaCount, 4);
}

TEST_F(ExploreTest, EveryPassStartsFromACleanSlate) {
  MerchantMoney = 30.0f;
  EncounterPop = 3;
  Op_Boss = 1;
  Op_Raider = 2;
  // Number 56 has no handler, so the zeros checked below come from the pass itself and not from an
  // encounter.
  test::ScriptRolls({{168, 56}});
  ExplorationPass();
  EXPECT_EQ(MerchantMoney, 0.0f);
  EXPECT_EQ(EncounterPop, 0);
  EXPECT_EQ(Op_Boss, 0);
  EXPECT_EQ(Op_Raider, 0);
}

// The first tail finds Region 0, counts the area and sets Region to 1. The second therefore finds
// an unused area and must change nothing.
TEST_F(ExploreTest, TailCountsUsedAreasOnly) {
  Region = 0;
  RegionExplored = 3;
  LoopTail();
  EXPECT_EQ(RegionExplored, 4);
  EXPECT_EQ(AreaCount, 1);
  EXPECT_EQ(Region, 1);
  LoopTail();
  EXPECT_EQ(RegionExplored, 4);
  EXPECT_EQ(AreaCount, 1);
}

TEST_F(ExploreTest, ClearedEndPaysItsExperienceAndStartsTheJourney) {
  player_Int = 7;
  player_Level = 2;
  RegionLevel = 4;
  RegionSize = 10;
  // One area short of the size: the tail counts the tenth and goes straight on to the region end.
  RegionExplored = 9;
  RegionVisit = "Tess set out into Cinder Flats";
  Region = 0;
  xp = 0;
  reqxp = 10000;
  LoopTail();
  // Intelligence times size, plus size times region level times player level: 70 + 80 = 150. The
  // reqxp of 10000 keeps a level-up from taking any of it away.
  const int expected = 7 * 10 + 10 * 4 * 2;
  EXPECT_EQ(xp, expected);
  const std::string out = TakeOutput();
  EXPECT_NE(out.find("Cinder Flats Region has been cleared!\n[+" + std::to_string(expected) + " xp]\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(Region, 0);
  EXPECT_EQ(RegionExplored, 0);
  EXPECT_EQ(RegionCount, 1);
  EXPECT_EQ(AreaCount, 1);
  // The text stops at "into" on purpose, as the next region's name is appended to it, which the
  // lines below do by hand.
  EXPECT_EQ(RegionVisit, "Tess travelled through Cinder Flats into");

  // A later region only appends.
  RegionName = "Glass Sea";
  RegionVisit += " Glass Sea";
  RegionExplored = 10;
  RegionEnd();
  EXPECT_EQ(RegionVisit, "Tess travelled through Cinder Flats into Glass Sea, from there he passed into");
  EXPECT_EQ(RegionCount, 2);
}

TEST_F(ExploreTest, ClearedEndExperienceSaturates) {
  // Intelligence times size alone is far beyond the int range. With xp held at INT_MAX, one level
  // costs 1073741824 and leaves 1073741823. Doubling reqxp would give 2147483648, one too many, so
  // it stops at INT_MAX and no second level follows.
  player_Int = INT_MAX / 2;
  RegionSize = 1000;
  RegionLevel = 9;
  xp = 5;
  reqxp = INT_MAX / 2 + 1;
  player_Level = 3;
  SetInput("1\n1\n1\n2\n");  // the skill and perk screens of the level
  RegionEnd();
  // The experience stops at the int range, and so does the doubled reqxp.
  EXPECT_EQ(xp, INT_MAX - (INT_MAX / 2 + 1));
  EXPECT_EQ(reqxp, INT_MAX);
  EXPECT_EQ(player_Level, 4);
}

TEST_F(ExploreTest, RegionEndCanGainTwoLevelsAndDoublesReqxpTwice) {
  Soundtrack = 3;
  player_Int = 0;
  RegionSize = 1;
  RegionLevel = 1;
  player_Level = 1;
  xp = 299;
  reqxp = 100;
  SetInput("1\n1\n1\n2\n1\n1\n1\n2\n");  // two levels' skill and perk screens
  // The first level takes 100 and doubles reqxp to 200. The remaining 200 just equals it, which is
  // enough for the second level, leaving 0 xp and a reqxp of 400.
  RegionEnd();  // +1 xp: 300 = 100 + 200
  EXPECT_EQ(player_Level, 3);
  EXPECT_EQ(xp, 0);
  EXPECT_EQ(reqxp, 400);
  int levelups = 0;
  for (const auto& sound : sound_->played) {
    if (sound.path.find("levelup.wav") != std::string::npos) {
      EXPECT_EQ(sound.mode, platform::PlayMode::kOneShot);
      ++levelups;
    }
  }
  EXPECT_EQ(levelups, 2);
  // Stops the test here if nothing was played, because back() on an empty list is undefined.
  ASSERT_FALSE(sound_->played.empty());
  EXPECT_NE(sound_->played.back().path.find("desert.wav"), std::string::npos);  // the music restart
}

TEST_F(ExploreTest, NoLevelNoMusicRestartNoClear) {
  player_Int = 0;
  RegionSize = 1;
  RegionLevel = 1;
  reqxp = 100;
  xp = 0;
  RegionEnd();
  EXPECT_TRUE(sound_->played.empty());
  const std::string out = TakeOutput();
  // Searching from the end finds the last form feed; position 0 means the output opens with a
  // clear and holds no other.
  EXPECT_EQ(out.rfind("\f"), 0u) << out;  // the end's own clear only
}

// RegionCount selects the wording. At 1 the whole text is replaced, so the earlier region drops
// out of it; at 0 and 2 the flight is appended. Fleeing does not raise the count.
TEST_F(ExploreTest, FledEndPaysNothing) {
  struct Case {
    int region_count;
    std::string visit_before;
    std::string visit_after;
  };
  const Case cases[] = {
      {0, "Tess set out into Cinder Flats", "Tess set out into Cinder Flats, from there he fled into"},
      {1, "Tess travelled through Ash into Cinder Flats", "Tess escaped from Cinder Flats into"},
      {2, "a b", "a b, from there he fled into"},
  };
  for (const Case& c : cases) {
    RegionCount = c.region_count;
    RegionVisit = c.visit_before;
    RegionFlee = 1;
    // The value a real flight arrives with: the exit sets RegionExplored to the size, and the tail
    // then adds the used area.
    RegionExplored = RegionSize + 1;
    xp = 0;
    RegionEnd();
    EXPECT_EQ(RegionVisit, c.visit_after);
    EXPECT_EQ(RegionCount, c.region_count);
    EXPECT_EQ(xp, 0);
    EXPECT_EQ(RegionFlee, 0);
    EXPECT_EQ(RegionExplored, 0);
    EXPECT_EQ(Region, 0);
    const std::string out = TakeOutput();
    EXPECT_NE(out.find(std::string(78, '-') + "\nCinder Flats you leave the region!\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("xp]"), std::string::npos);
  }
}

// A player below 1 health on the last area dies before the region end could
// level him up (and heal him).
TEST_F(ExploreTest, DeathOnTheLastAreaComesBeforeTheRegionEnd) {
  // With 9 of 10 explored and ample xp, the tail would clear the region and level the player if
  // the death check came later.
  RegionExplored = 9;
  Region = 0;
  player_Hp = 0;
  xp = 100000;
  Op_Name = "Rat";
  EXPECT_THROW(LoopTail(), LifeOver);
  const std::string out = TakeOutput();
  EXPECT_EQ(out.find("has been cleared"), std::string::npos);
  EXPECT_NE(ReadFile("Graveyard/Tess [Level 1].txt").find("the last thing he saw was a Rat"), std::string::npos);
}

// Region levels stay within 1 to 9. At either limit the effect changes nothing and shows no
// screen.
TEST_F(ExploreTest, EntryEffects) {
  struct Case {
    int joyous;
    int fearsome;
    int level;
    int level_after;
    bool screen;
  };
  const Case cases[] = {
      {1, 0, 5, 4, true}, {1, 0, 1, 1, false}, {1, 1, 1, 1, false},  // Fearsome unseen beside Joyous
      {0, 1, 5, 6, true}, {0, 1, 9, 9, false}, {0, 0, 5, 5, false},
  };
  for (const Case& c : cases) {
    Joyous = c.joyous;
    Fearsome = c.fearsome;
    RegionLevel = c.level;
    RegionEntryEffects();
    EXPECT_EQ(RegionLevel, c.level_after);
    const std::string out = TakeOutput();
    EXPECT_EQ(!out.empty(), c.screen);
    EXPECT_EQ(out.find("[Your Joyous Presence shows, the region level drops by 1]") != std::string::npos,
              c.joyous == 1 && c.screen);
  }
}

// A whole region of empty numbers in developer mode: every pass asks, only the
// used areas count, and the region ends cleared.
TEST_F(ExploreTest, DeveloperModeAsksOnEveryPass) {
  ForceEncounter = 1;
  RegionSize = 2;
  player_Int = 1;
  reqxp = 100000;
  // Numbers 10 and 56 do nothing, so they cost a prompt but no area. Each 159 is an exit answered
  // with 1, to stay, which uses an area. That makes four prompts and two areas, just the region's
  // size.
  SetInput("10\n159\n1\n56\n159\n1\n");
  // The typed numbers replace the plain rolls (bound 1: any value); the
  // exits' rolls of 3 must come up 0.
  test::ScriptRolls({{1, 0}, {1, 0}, {3, 0}, {1, 0}, {1, 0}, {3, 0}});
  Explore();
  const std::string out = TakeOutput();
  size_t prompts = 0;
  for (size_t at = out.find("DEVMODE"); at != std::string::npos; at = out.find("DEVMODE", at + 1)) ++prompts;
  EXPECT_EQ(prompts, 4u);
  EXPECT_EQ(AreaCount, 2);
  EXPECT_EQ(RegionCount, 1);
  EXPECT_EQ(Region, 0);
  EXPECT_NE(out.find("Cinder Flats Region has been cleared!"), std::string::npos);
}

}  // namespace
}  // namespace vh
