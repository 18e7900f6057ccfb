/*
 * Plays whole visits to a town and opens single locations from hand-written town files. TownPlay
 * generates a town, lists its locations, runs the chosen ones and has to remove the town file
 * however the visit ends. The later tests skip the generator: ChooseLocation reads one record into
 * the globals and hands back its kind, and RunLocation opens the matching screen from them, so the
 * two have to be called in that order. Repeating a seed brings the same town back, which lets a
 * test learn something about it first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "platform/input.h"
#include "settlements/state.h"
#include "settlements/town.h"
#include "settlements/town_fixture.h"
#include "settlements/town_screens.h"

namespace vh {
namespace {

class TownVisitTest : public test::TownTest {
 protected:
  bool TownFileLeft() const {
    std::error_code ec;
    // With the error code, a missing folder gives an empty range and no exception, so it counts as
    // no file left.
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "Settlements", ec)) {
      if (entry.path().extension() == ".txt") return true;
    }
    return false;
  }
  // The number of locations the visit of this seed lists (the visit is left
  // at once).
  int LocationsOfSeed(unsigned seed) {
    Seed(seed);
    SetInput("0\n");
    TownPlay();
    const std::string out = TakeOutput();
    const std::string tail = " Locations in this town]";
    const size_t end = out.find(tail);
    // Looks back from the fixed text to the nearest bracket, so "[12 Locations in this town]"
    // yields 12 even if brackets were printed earlier.
    const size_t open = end == std::string::npos ? std::string::npos : out.rfind('[', end);
    EXPECT_NE(open, std::string::npos) << out;
    if (open == std::string::npos) return 0;
    return std::stoi(out.substr(open + 1, end - open - 1));
  }
};

TEST_F(TownVisitTest, EnteredListedAndLeft) {
  SetInput("0\n");
  TownPlay();
  const std::string out = TakeOutput();
  // TownDesc begins with a blank of its own. That is why it follows the name directly in the
  // second text, while the first one, which adds another, has two blanks in a row.
  EXPECT_NE(out.find("you find a " + TownSizeType + ", a man calls out and the gate rises\n" + std::string(78, '-') +
                     "\nInside you discover the " + TownSizeType + "'s name is " + T_Name + ". The " + TownSizeType + " " +
                     TownDesc + " " + TownTypeDesc + "\n"),
            std::string::npos);
  EXPECT_NE(out.find(T_Name + TownDesc + " there are " + std::to_string(TownPop) + " people living here.\n\n1) "),
            std::string::npos);
  EXPECT_NE(out.find("\n0) Exit\n\n["), std::string::npos);
  EXPECT_EQ(TownCount, 1);
  EXPECT_EQ(Settled, 0);
  EXPECT_EQ(Soundtrack, 1);
  EXPECT_GE(TownPop, 25);
  EXPECT_LE(TownPop, 499);
  struct Price { int value, high; };
  for (auto [value, high] : {Price{CoalValue, 25}, Price{IronValue, 28}, Price{SilverValue, 35},
                             Price{GoldValue, 50}, Price{DiamondValue, 100}}) {
    EXPECT_GE(value, 1);
    EXPECT_LE(value, high);
  }
  ASSERT_FALSE(sound_->played.empty());
  EXPECT_EQ(sound_->played.front().path, "Music/town.wav");
  // The file lives no longer than the visit, and a plain exit must already remove it.
  EXPECT_FALSE(TownFileLeft());
}

TEST_F(TownVisitTest, AboveLevelThreeNothingHappensAndTheRequestIsDropped) {
  RegionLevel = 4;
  ForceTown = 11;
  TownPlay();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(TownCount, 0);
  // The forced type is cleared even though no town was made; otherwise it would wait and shape a
  // later one.
  EXPECT_EQ(ForceTown, 0);
  EXPECT_TRUE(sound_->played.empty());
}

TEST_F(TownVisitTest, TheTownFileIsGoneOnEveryWayOut) {
  // A trader first, then a shack last: every visit holds both.
  const int last = LocationsOfSeed(3);
  // Even the smallest town has a trader and two shacks, hence more than 2. The number also serves
  // as the menu choice for the last location, a shack, when the same seed is played again.
  ASSERT_GT(last, 2);
  Seed(3);
  // The trader takes one 0 to leave, but a shack may need one or two depending on its type, so the
  // script has zeros to spare.
  SetInput("1\n0\n" + std::to_string(last) + "\n0\n0\n0\n0\n0\n0\n");
  TownPlay();
  const std::string out = TakeOutput();
  EXPECT_NE(out.find("You enter the Shack\n0) Exit\n"), std::string::npos) << out;
  EXPECT_FALSE(TownFileLeft());

  SetInput("");
  // When the input runs out, the exception passes through TownPlay, and the file must be removed
  // on that path as well.
  EXPECT_THROW(TownPlay(), platform::InputEnded);
  EXPECT_FALSE(TownFileLeft());

  // The status header of the list kills a character whose blood boils away.
  BloodBoil = player_Hp;
  SetInput("0\n");
  EXPECT_THROW(TownPlay(), LifeOver);
  EXPECT_FALSE(TownFileLeft());
}

TEST_F(TownVisitTest, AnUnreadableTownLeavesOnlyExit) {
  // A folder where the town file of this seed's town should be: the file
  // cannot be written.
  Seed(4);
  SetInput("0\n");
  // This first visit makes the town's name known, so that TownFilePath gives the path which the
  // second visit with the same seed will try to write.
  TownPlay();
  std::filesystem::create_directories(dir_ / TownFilePath());
  TakeOutput();
  Seed(4);
  // With no locations the choice runs from 0 to 0, so the 1 is refused and the 0 leaves.
  SetInput("1\n0\n");
  TownPlay();
  const std::string out = TakeOutput();
  EXPECT_NE(out.find("ERROR LOADING TOWN\n\n0) Exit\n\n[0 Locations in this town]\n"), std::string::npos);
  EXPECT_NE(out.find("[ERROR: PLEASE ENTER BETWEEN 0 AND 0]"), std::string::npos);
  EXPECT_EQ(Settled, 0);
}

// Every location type, read from a town file of our own and opened.
TEST_F(TownVisitTest, EveryLocationTypeOpensItsScreen) {
  // The last record ends without a line break, as in a generated file. The shacks have an empty
  // field, which must not shift the ones after it.
  WriteFile("Settlements/Test.txt",
            "Ada Traders.1.1.\nBo Weapons.1.2.\nCy Miner Hub.1.3.\nDi Elite Weapons.1.4.\n"
            "Old Coal Mine.2.0.746.0.\nCult of Ash.3.40.22.0.0.\nHealers of Rustwell.4.35.0.\n"
            "Great Deathly Fight Pit.5.812.2.0.\nRustwell Mercs.6.2.14.Vex Ada.33.0.\n"
            "Sleepwell Lodge.7.120.4.0.\nShack.16.0..0.\nShack.16.2..0.");
  CoalValue = 7;
  struct Case {
    int k;
    const char* input;
    const char* shows;
    std::function<void()> check;
  };
  // Record numbers start at 1. The distinct numbers in the records show that each field reaches
  // its place: the pit's 812 becomes the bet, 40 and 22 the cult's population and size. The mine
  // costs half the worth of its ore: 746 x 7 / 2 = 2611.
  const Case cases[] = {
      {1, "0\n", "You enter the Ada Traders which is packed with all kinds of things", [] {}},
      {2, "0\n", "You enter the Bo Weapons and see various parts strewn around", [] {}},
      {3, "0\n", "You enter the Cy Miner Hub, the walls are strewn with pickaxes and tools", [] {}},
      {4, "0\n", "You enter the Di Elite Weapons the shop is clean", [] {}},
      {5, "0\n", "You enter the Old Coal Mine and see the foreman\n1) Mine ore\n2) Speak to the foreman\n"
                 "3) buy the mine for 2611\n",
       [] {
         EXPECT_EQ(OreName, "Coal");
         EXPECT_EQ(OreValue, 7);
         EXPECT_EQ(MineQuant, 746);
       }},
      {6, "0\n", "You enter the hall of Cult of Ash\n",
       [] {
         EXPECT_EQ(DungeonPop, 40);
         EXPECT_EQ(DungeonSize, 22);
         EXPECT_EQ(CultType, 0);
       }},
      {7, "0\n", "You enter the Healers of Rustwell, there are a few men and women tending to injured locals.\n"
                 "1) Heal ($35)\n",
       [] {}},
      {8, "0\n", "You enter the Great Deathly Fight Pit, there are few people waiting", [] { EXPECT_EQ(FPbet, 812); }},
      {9, "0\n", "the group is lead by Vex Ada\n1) Hire a Merc $98 (33 Available)\n", [] {}},
      {10, "0\n", "You enter the Sleepwell Lodge, someone asks if you would like a room\n"
                  "1) Rent a room for the night ($120)\n",
       [] {}},
      {11, "0\n0\n", "You enter the shack and find a small family eating bread", [] {}},
      {12, "0\n", "You enter but find a completely abandoned shack\n", [] { EXPECT_EQ(ShackType, 2); }},
  };
  for (const Case& c : cases) {
    SetInput(c.input);
    std::string kind;
    ASSERT_TRUE(ChooseLocation("Settlements/Test.txt", c.k, kind)) << c.k;
    // The screen works on the globals that ChooseLocation has just filled, so opening it without
    // that call would show the location before.
    RunLocation(kind);
    const std::string out = TakeOutput();
    EXPECT_NE(out.find(c.shows), std::string::npos) << c.k << ":\n" << out;
    c.check();
  }
}

TEST_F(TownVisitTest, RecordReadingRules) {
  WriteFile("Settlements/Odd.txt",
            "No Type..2.\nWord Type.x.1.\nPadded Kind.1.01.\nBlank Kind.1.2 .\nType Eight.8.1.\nBelow.-1.1.");
  struct Case {
    int k;
    int num;
    bool screen;
  };
  // An empty or non-numeric type is read as 1, and such a record still opens a trader. The kind is
  // compared as text, so "01" and "2 " match no screen. Types 8 and -1 are kept as they are and
  // open nothing.
  for (auto [k, num, screen] : {Case{1, 1, true}, Case{2, 1, true}, Case{3, 1, false}, Case{4, 1, false},
                                Case{5, 8, false}, Case{6, -1, false}}) {
    SetInput("0\n");
    std::string kind;
    ASSERT_TRUE(ChooseLocation("Settlements/Odd.txt", k, kind));
    EXPECT_EQ(Num, num) << k;
    RunLocation(kind);
    EXPECT_EQ(TakeOutput().find("You enter the ") != std::string::npos, screen) << k;
  }
  std::string kind;
  // The file has six records; asking for a seventh must fail and not return the last one again.
  EXPECT_FALSE(ChooseLocation("Settlements/Odd.txt", 7, kind));
}

}  // namespace
}  // namespace vh
