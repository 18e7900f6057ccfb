/*
 * Calls the omen encounters directly through function pointers and checks them against one table,
 * a row per situation. The loop writes a row's subtype and level into the region globals, scripts
 * at most one roll, runs the encounter and compares three results: the text after the status
 * header, RegionLevel, and Region. Region is set to 1 before a row runs, so 0 afterwards means the
 * encounter used up the area. The globals carry over between rows, which is why the loop sets them
 * anew.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "support/game_fixture.h"
#include "world/encounter_fixture.h"
#include "world/encounters.h"
#include "world/roll_script.h"

namespace vh {
namespace {

class OmensTest : public test::EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    PlayerName = "Tess";
    player_Level = 1;
    RegionName = "Hollow Reach";
    RegionType = "Craters";
  }
};

// What follows the status header: its last line is the level banner.
std::string AfterHeader(const std::string& out) {
  // Without a banner the whole text comes back, so a missing header shows up as a mismatch. If the
  // banner has no newline after it, end is npos and end + 1 wraps to 0, which again returns the
  // whole text.
  const size_t banner = out.find("Region-");
  if (banner == std::string::npos) return out;
  const size_t end = out.find('\n', banner);
  return out.substr(end + 1);
}

TEST_F(OmensTest, EachOmenByItsSubtypeRollAndLevel) {
  struct Case {
    void (*encounter)();
    const char* subtype;
    int bound;  // the encounter's roll (0: none)
    int roll;
    int level;
    // A null pointer is a third case: the encounter must print nothing, not even the header, while
    // "" still allows the header.
    const char* shown;  // what follows the status header ("": nothing)
    int level_after;
    bool counts;
  };
  const char* kHorde =
      "You notice a few buzzards circling above you, then come more and more until soon a whole horde of buzzards "
      "stalk you\n";
  // Both strings must outlive the table, because a row keeps only the c_str() pointer.
  const std::string horde = kHorde;
  const std::string horde_raised = horde + "[+1 Region Level]\n";
  // The level rows pin the cap of 9: the presence adds 2 at level 7 (to 9), only 1 at level 8, and
  // at 9 prints no level note.
  const Case cases[] = {
      {&Buzzards, "Titan", 0, 0, 5, "You notice a few buzzards fleeing from the direction of a far distant titan\n", 5,
       true},
      {&Buzzards, "Nomans", 9, 0, 8, horde_raised.c_str(), 9, true},
      {&Buzzards, "Nomans", 9, 0, 9, kHorde, 9, true},
      // The horde does not come, yet the area counts.
      {&Buzzards, "Nomans", 9, 4, 3, "", 3, true},
      {&Buzzards, "Dead", 0, 0, 3, "You think there are birds circling above you but when you look up you see nothing\n",
       3, true},
      {&Buzzards, "Stormy", 0, 0, 3, "You notice a few buzzards circling above you\n", 3, true},
      {&Buzzards, "", 0, 0, 3, "You notice a few buzzards circling above you\n", 3, true},
      {&WarningSign, "Nomans", 4, 0, 3, "You notice a sign that reads 'Warning... Noman's Land lies ahead'\n", 3, true},
      {&WarningSign, "Titan", 4, 0, 3, "You notice a sign that reads 'Warning... Titans'\n", 3, true},
      {&WarningSign, "Dead", 4, 0, 3, "You notice a sign that reads 'Warning... Dead Region'\n", 3, true},
      {&WarningSign, "Hellzone", 4, 0, 3,
       "You notice a red warning sign, you are unsure of what it is warning against\n", 3, true},
      {&WarningSign, "Warzone", 4, 0, 3,
       "You notice a red warning sign, you are unsure of what it is warning against\n", 3, true},
      {&WarningSign, "", 4, 0, 3, "You notice a red warning sign, you are unsure of what it is warning against\n", 3,
       true},
      {&WarningSign, "Titan", 4, 3, 3, nullptr, 3, false},
      {&NoMansVoices, "Nomans", 0, 0, 3,
       "You hear what you think are voices, but this is no man's land... there is no one here but you\n", 3, true},
      {&NoMansVoices, "Dead", 0, 0, 3, nullptr, 3, false},
      {&NoMansPresence, "Nomans", 4, 0, 7,
       "The monsters and mutants of no man's land sense your presence\n[+2 Region Level]\nPress any key to continue "
       ". . . \n",
       9, true},
      {&NoMansPresence, "Nomans", 4, 0, 1,
       "The monsters and mutants of no man's land sense your presence\n[+2 Region Level]\nPress any key to continue "
       ". . . \n",
       3, true},
      {&NoMansPresence, "Nomans", 4, 0, 8,
       "The monsters and mutants of no man's land sense your presence\n[+1 Region Level]\nPress any key to continue "
       ". . . \n",
       9, true},
      {&NoMansPresence, "Nomans", 4, 0, 9, "The monsters and mutants of no man's land sense your presence\n", 9, true},
      {&NoMansPresence, "Nomans", 4, 2, 5, nullptr, 5, false},
      {&NoMansPresence, "Stormy", 4, 0, 5, nullptr, 5, false},
  };
  for (const Case& c : cases) {
    RegionSubtype = c.subtype;
    RegionLevel = c.level;
    Region = 1;
    // A bound of 0 marks a row with no roll to script; a row with 9 and 4 scripts a roll of 9 that
    // yields 4.
    if (c.bound != 0) {
      test::ScriptRolls({{c.bound, c.roll}});
    }
    SetInput("\n");
    c.encounter();
    const std::string out = TakeOutput();
    const std::string what = std::string(c.subtype) + " roll " + std::to_string(c.roll) + " level " +
                             std::to_string(c.level);
    // This test has to come first, since comparing a std::string with a null pointer is undefined.
    if (c.shown == nullptr) {
      EXPECT_EQ(out, "") << what;
    } else {
      EXPECT_EQ(AfterHeader(out), c.shown) << what;
    }
    EXPECT_EQ(RegionLevel, c.level_after) << what;
    EXPECT_EQ(Region, c.counts ? 0 : 1) << what;
  }
}

}  // namespace
}  // namespace vh
