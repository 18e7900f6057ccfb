#include <gtest/gtest.h>

#include <string>

#include "combat/state.h"
#include "core/state.h"
#include "support/game_fixture.h"
#include "support/text.h"
#include "world/encounter_fixture.h"
#include "world/encounter_table.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::CountOf;
using test::MakeChampion;
using test::Shows;

constexpr const char* kWait = "Press any key to continue . . . \n";

class FactionPatrolsTest : public test::EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    InRegion("Ashfield", "Desert", "", 5);
    FactName1 = "Ashfield Nomads";
    FactName2 = "The Rust Fangs";
    FactName3 = "Order of the Dark Zero";
    FactRank1 = FactRank2 = "";
    FactRank3 = "Acolyte";
  }

  static void SetSlots(int t1, int t2, int t3, int pop) {
    FactType1 = t1;
    FactType2 = t2;
    FactType3 = t3;
    FactPop1 = FactPop2 = FactPop3 = pop;
  }

  static std::string Typed(const char* answer, int n) { return Repeated(answer, n); }

  // A patrol of 2 from the slot, the player answering with `typed`, on the
  // first seed from `from` whose last member is the leader; the seed, or 0.
  unsigned int SeedWithLeader(int number, const std::string& typed, const std::string& leader, unsigned int from) {
    for (unsigned int seed = from; seed < from + 400; ++seed) {
      FactPop1 = FactPop2 = FactPop3 = 2;
      const std::string kills_before = SpecialKills;
      Region = 1;
      Seed(seed);
      SetInput(typed);
      RunEncounter(number);
      if (Shows(TakeOutput(), leader + " ")) return seed;
      SpecialKills = kills_before;
    }
    return 0;
  }
};

// Each number reads and lowers only its own slot.
TEST_F(FactionPatrolsTest, EachNumberPatrolsItsOwnSlot) {
  MakeChampion();
  struct Case {
    int number;
    int slot;
  };
  for (const Case& c : {Case{84, 1}, Case{85, 2}, Case{86, 3}}) {
    SetSlots(4, 4, 4, 50);
    Region = 1;
    test::ScriptRolls({{9, 2}});  // a patrol of 4
    SetInput(Typed("2\n", 4));
    RunEncounter(c.number);
    const std::string out = TakeOutput();
    const std::string name = c.slot == 1 ? FactName1 : c.slot == 2 ? FactName2 : FactName3;
    EXPECT_TRUE(Shows(out, "You encounter a patrol of 4 " + name + "\n" + kWait)) << out;
    EXPECT_TRUE(Shows(out, "The Tribals charge at you with their spears ready\n"));
    EXPECT_EQ(CountOf(out, "you killed the Tribal of " + name + "\n"), 4) << c.number;
    const int pops[3] = {FactPop1, FactPop2, FactPop3};
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(pops[slot - 1], slot == c.slot ? 46 : 50) << c.number;
    // A patrol never uses its area; a tribe has no leader to book.
    EXPECT_EQ(Region, 1);
    EXPECT_EQ(SpecialKills, "");
  }
}

TEST_F(FactionPatrolsTest, NoPatrolWithoutAFactionOrAboveItsSize) {
  // Level 2, an empty slot and a stale draft type in the slot: nothing shown.
  for (auto [level, type] : {std::pair{2, 2}, std::pair{5, 0}, std::pair{5, 5}}) {
    RegionLevel = level;
    SetSlots(type, type, type, 50);
    SetInput("");
    RunEncounter(84);
    EXPECT_EQ(TakeOutput(), "") << level << " " << type;
    EXPECT_EQ(Region, 1);
  }
  // A population of 5 and a patrol of 7: the header, then nothing, no wait.
  SetSlots(2, 2, 2, 5);
  test::ScriptRolls({{9, 5}});
  SetInput("");
  RunEncounter(84);
  const std::string out = TakeOutput();
  EXPECT_FALSE(out.empty());
  EXPECT_FALSE(Shows(out, "patrol"));
  EXPECT_FALSE(Shows(out, kWait));
  EXPECT_EQ(FactPop1, 5);
  EXPECT_EQ(Region, 1);
}

TEST_F(FactionPatrolsTest, NomadsPassAFriendAndCanBeTalkedDown) {
  SetSlots(1, 0, 0, 50);
  NomadFriend = 1;
  test::ScriptRolls({{9, 0}});
  SetInput("");
  RunEncounter(84);
  std::string out = TakeOutput();
  EXPECT_EQ(out.substr(out.find("You encounter")),
            std::string("You encounter a patrol of 2 Ashfield Nomads\n") + kWait + "The Nomads pass you by\n");

  NomadFriend = 0;
  test::ScriptRolls({{9, 0}});
  SetInput("3\n");
  RunEncounter(84);
  out = TakeOutput();
  EXPECT_TRUE(Shows(out,
                    "The Nomads stop you 'These are our lands wastelander, what brings you here'\n"
                    "1) I'll kill you where you stand\n2) Move aside, I go where I please\n"
                    "3) I'm just passing by I don't want any trouble\n"))
      << out;
  EXPECT_TRUE(Shows(out, std::string("The nomads look at each other, 'Fine get out of here before we change our "
                                     "minds'\n") +
                             kWait));
  EXPECT_FALSE(Shows(out, "you killed"));
  EXPECT_EQ(FactPop1, 50);
  EXPECT_EQ(Region, 1);

  // Either of the first two answers starts the fight.
  MakeChampion();
  test::ScriptRolls({{9, 1}});
  SetInput("2\n" + Typed("2\n", 3));
  RunEncounter(84);
  out = TakeOutput();
  EXPECT_GE(CountOf(out, "you killed the Warrior of Ashfield Nomads\n"), 2) << out;
  EXPECT_EQ(FactPop1, 47);
}

TEST_F(FactionPatrolsTest, RaiderPatrolEndsWithTheGangLeaderBookedByCombat) {
  MakeChampion();
  SetSlots(0, 2, 0, 50);
  test::ScriptRolls({{9, 1}});  // a patrol of 3
  SetInput(Typed("2\n", 3));
  RunEncounter(85);
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "The Raiders grin when they see you and all charge at you screaming\n"));
  EXPECT_EQ(CountOf(out, "you killed the Warrior of The Rust Fangs\n"), 2) << out;
  EXPECT_EQ(FactPop2, 47);
  // The leader keeps its generated name and is the one line booked.
  EXPECT_TRUE(test::StartsWith(SpecialKills, "Tess Killed ")) << SpecialKills;
  EXPECT_TRUE(test::EndsWith(SpecialKills, " in Ashfield"));
  EXPECT_EQ(SpecialKills.find("Warrior"), std::string::npos);
  EXPECT_EQ(CountOf(SpecialKills, "\n"), 0);
  EXPECT_EQ(Op_Raider, 0);
}

// Nomad and cult leaders are no bosses: the patrol books them, the first line
// of a life without a line break and every later one after one.
TEST_F(FactionPatrolsTest, BeatenLeadersAreBookedInOrder) {
  MakeChampion();
  SetSlots(1, 0, 3, 2);
  SpecialKills = "";
  const unsigned int nomad_seed = SeedWithLeader(84, Typed("1\n", 1) + Typed("2\n", 2), "The Great", 1);
  ASSERT_NE(nomad_seed, 0u);
  ASSERT_TRUE(test::StartsWith(SpecialKills, "Tess Killed The Great ")) << SpecialKills;
  EXPECT_TRUE(test::EndsWith(SpecialKills, " in Ashfield"));
  EXPECT_EQ(CountOf(SpecialKills, "\n"), 0);
  EXPECT_EQ(FactPop1, 0);

  const unsigned int cult_seed = SeedWithLeader(86, Typed("2\n", 2), "Master", 1);
  ASSERT_NE(cult_seed, 0u);
  const size_t second = SpecialKills.find("\nTess Killed Master ");
  ASSERT_NE(second, std::string::npos) << SpecialKills;
  EXPECT_EQ(CountOf(SpecialKills, "\n"), 1);
  EXPECT_TRUE(test::EndsWith(SpecialKills, " in Ashfield"));
}

// A patrol of 2 fled at both members loses nobody, and a leader the player
// ran from is not booked.
TEST_F(FactionPatrolsTest, FledPatrolLosesNoneAndBooksNoLeader) {
  MakeChampion();
  Escapist = 100000;  // every flight succeeds
  SetSlots(0, 0, 3, 2);
  SpecialKills = "";
  const unsigned int seed = SeedWithLeader(86, Typed("3\n", 20), "Master", 1);
  ASSERT_NE(seed, 0u);
  EXPECT_EQ(SpecialKills, "");
  EXPECT_EQ(FactPop3, 2);
  EXPECT_EQ(EncounterPop, 0);
}

}  // namespace
}  // namespace vh
